// What Chromium's file system handles and launches do beyond TypeScript's own list.
export {};

declare global {
  interface FileSystemHandle {
    move(name: string): Promise<void>;
    remove?(): Promise<void>;
  }
  interface Window {
    showSaveFilePicker?(options: {
      suggestedName: string;
      types: { description: string; accept: Record<string, string[]> }[];
    }): Promise<FileSystemFileHandle>;
    showDirectoryPicker?(options: { mode: "read" | "readwrite" }): Promise<FileSystemDirectoryHandle>;
    // Where an installed page handles file types: the files it is opened with.
    launchQueue?: { setConsumer(consumer: (launched: { files: readonly FileSystemHandle[] }) => void): void };
  }
}
