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

// A text as the translations know it: the file layer's words, which the page translates.
export interface Words {
  context: string;
  english: string;
  disambiguation: string;
}

// A kind the egg logic reports, by its name, with its words and what fills
// them (%1, %2): nothing, the number it concerns, that number as a size,
// that size and the description's limit, or the reason it could not be read.
export interface KindWords extends Words {
  kind: string;
  arguments: "None" | "Number" | "Size" | "SizeAndLimit" | "Reason";
}

// The words of a size: each unit's, and one byte's own.
export interface SizeWords {
  units: Record<RoundedSize["unit"], Words>;
  oneByte: Words;
}

export type EggRead = { contents: EggContents; damage?: undefined } | { damage: Finding; contents?: undefined };

export interface DrawnPicture {
  width: number;
  height: number;
  rgba: Uint8Array<ArrayBuffer>;
}

// The two drawings of each egg picture: plain, and fine (twice the size).
export type PictureDrawing = "plain" | "fine";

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

// One step of an unpack, on one name in the folder, in the order the egg logic gives.
export interface UnpackStep {
  kind: "look" | "mark" | "write" | "remove" | "place" | "unmark";
  name: string;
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
  // Null also where the drawing it takes has not been handed over.
  eggPicture(eggPicture: number, size: number): DrawnPicture | null;
  eggPictureDrawing(eggPicture: number, size: number): PictureDrawing | null;
  // Every picture's drawing of one kind, their BMP files one after another;
  // false, keeping what it had, where the set is not that whole.
  takePictures(drawing: PictureDrawing, set: Uint8Array): boolean;
  roundSize(bytes: number): RoundedSize;
  // "Rosa.gen" gives "Rosa.egg", as the desktop offers it.
  eggNameFor(mother: string): string;
  pictureNames(): string[];
  unpackSteps(father: boolean): UnpackStep[];
  // A name for a file being written in place of one called name, which no other file has.
  unfinishedName(name: string): string;
  warningKinds(): KindWords[];
  damageKinds(): KindWords[];
  sizeWords(): SizeWords;
  // The mother's, then the father's: %1 the size, %2 the start of the name.
  geneticsWords(): [Words, Words];
  // An egg without warnings, and the line before an egg's warnings.
  findingsWords(): [Words, Words];
  readonly descriptionLimit: number;
  readonly pictureCount: number;
  readonly unpackedMotherName: string;
  readonly unpackedFatherName: string;
  readonly unpackingMarkerName: string;
  readonly eggExtension: string;
}

// Given instantiateWasm, the glue fetches nothing: the module is instantiated
// as the caller does it, and handed back.
export default function loadEggLogic(options?: {
  locateFile?(name: string): string;
  wasmBinary?: Uint8Array;
  instantiateWasm?(
    imports: WebAssembly.Imports,
    loaded: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void,
  ): object;
}): Promise<EggLogic>;
