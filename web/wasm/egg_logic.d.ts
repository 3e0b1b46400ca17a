// What egg_bindings.cpp hands the page's worker: emscripten writes the
// module, not this declaration, so a test compares the two.

export interface EggFields {
  gender: number;
  eggPicture: number;
  motherName: string;
  fatherName: string | null;
  description: string;
}

// Where a genetics block lies in the egg, and the four letters it is named by.
export interface GeneticsBlock {
  offset: number;
  size: number;
  name: string;
}

export interface Finding {
  kind: string;
  value: number;
}

export interface EggContents {
  gender: number;
  eggPicture: number;
  description: string;
  mother: GeneticsBlock;
  father?: GeneticsBlock;
  warnings: Finding[];
}

export type EggRead = { contents: EggContents; damage?: undefined } | { damage: Finding; contents?: undefined };

export interface DrawnPicture {
  width: number;
  height: number;
  rgba: Uint8Array<ArrayBuffer>;
}

export type GivenHow = "dropped" | "opened";
export interface GivenItem {
  name: string;
  first: Uint8Array | null;
  folder: boolean;
}
export type DropZone = "mother" | "father" | "neither";
export type GivenFate = "Mother" | "Father" | "Viewer" | "Folder" | "NameNotText" | "NotGenName" | "NotGenetics"
  | "CannotOpen" | "Neither" | "Skipped" | "Unused" | "AwayFromFields";
export interface GivenPlan {
  fates: GivenFate[];
  notice: "None" | "TooManyDropped" | "TooManyOpened" | "AwayFromFields";
}

export type GeneticsCheck = "genetics" | "other" | "too-large" | "unreadable";

export interface RoundedSize {
  unit: "Bytes" | "KiB" | "MiB" | "GiB";
  tenths: number;
}

export interface EggLogic {
  eggHead(fields: EggFields): Uint8Array<ArrayBuffer>;
  geneticsSizeField(size: number): Uint8Array<ArrayBuffer>;
  // What a file chosen as genetics is, by its first bytes and its size.
  checkGenetics(first: Uint8Array, size: number): GeneticsCheck;
  // The rule of files given together (formats/given_files.h): first is a
  // file's first bytes, null where it cannot be read.
  planGivenFiles(given: GivenItem[], how: GivenHow, zone: DropZone): GivenPlan;
  descriptionLength(text: string): number;
  charactersEggCannotHold(text: string): string[];
  // readAt answers null where the file cannot be read.
  readEgg(first: Uint8Array, size: number, readAt: (offset: number, length: number) => Uint8Array | null): EggRead;
  eggPicture(eggPicture: number, size: number): DrawnPicture | null;
  roundSize(bytes: number): RoundedSize;
  pictureNames(): string[];
  warningKinds(): string[];
  damageKinds(): string[];
  readonly descriptionLimit: number;
  readonly pictureCount: number;
  readonly unpackedMotherName: string;
  readonly unpackedFatherName: string;
  readonly unpackingMarkerName: string;
  // Between a file's name and the letters that make a name no other file has.
  readonly unfinishedMarker: string;
}

export default function loadEggLogic(options?: { locateFile?(name: string): string }): Promise<EggLogic>;
