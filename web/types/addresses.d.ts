// Filled in when the site is built: the address of each file a script
// loads, naming its content, so that no page runs one version's files with
// another's.

// The page's: the worker, and each language's words by its code.
declare const HATCHLEX_ADDRESSES: { worker: string; texts: Record<string, string> };
// The worker's: the egg logic's WebAssembly, the one file its glue loads.
declare const HATCHLEX_WASM_ADDRESS: string;
