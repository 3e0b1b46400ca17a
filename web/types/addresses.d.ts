// Filled in when the site is built: each file the page fetches itself, by
// an address that names its content and with its Subresource Integrity, so
// that no page runs one version's files with another's.
export interface PageFile {
  address: string;
  integrity: string;
}

declare global {
  // The worker, the egg logic's WebAssembly, and each language's words by its code.
  const HATCHLEX_FILES: { worker: PageFile; logic: PageFile; texts: Record<string, PageFile> };
}
