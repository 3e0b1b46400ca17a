// The worker's tasks, each with what it is given and what it answers: the
// page asks by these names and the worker answers by them, both checked.
import type { DropZone, EggContents, Finding, GeneticsBlock, GeneticsCheck, GivenHow, GivenPlan, KindWords, RoundedSize,
  DrawnPicture, PictureDrawing, SizeWords, UnpackStep, Words } from "../wasm/egg_logic";

// A file given with others, by its name: none where it is a folder or
// cannot be had.
export interface Given {
  name: string;
  file: File | null;
  folder: boolean;
}

export interface Counted {
  length: number;
  lost: string[];
}

export interface Refusal {
  role: "mother" | "father";
  kind: Exclude<GeneticsCheck, "genetics">;
  name: string;
}

export type Sized<T> = T & { rounded: RoundedSize };

export interface ReadContents extends Omit<EggContents, "mother" | "father" | "warnings" | "description"> {
  // Its start, with line ends as the page writes them, and how many
  // characters more it holds: the rest of a hostile one stays in the worker.
  description: { shown: string; more: number };
  mother: Sized<GeneticsBlock>;
  father?: Sized<GeneticsBlock>;
  warnings: Sized<Finding>[];
}

export type ReadEgg = { contents: ReadContents; damage?: undefined } | { damage: Sized<Finding>; contents?: undefined };

export interface Facts {
  descriptionLimit: number;
  pictureNames: string[];
  unpacked: [string, string];
  unpackingMarker: string;
  eggExtension: string;
  // The unpacking's steps, for an egg with a father and for one without.
  unpackSteps: { pair: UnpackStep[]; mother: UnpackStep[] };
  kinds: { warnings: KindWords[]; damage: KindWords[] };
  sizeWords: SizeWords;
  geneticsWords: [Words, Words];
  findingsWords: [Words, Words];
}

export interface EggChoices {
  mother: File;
  father: File | null;
  gender: number;
  eggPicture: number;
  description: string;
}

// Made, with whether its genetics were copied at Make Egg; or refused.
export type Made<T> = (T & { whole: boolean; refused?: undefined }) | { refused: Refusal; whole?: undefined };

export interface Tasks {
  check: { input: { file: File }; output: GeneticsCheck };
  describe: { input: { text: string }; output: Counted };
  // The longest part of what was added that fits between before and after,
  // and where the caret goes after what was kept of it.
  fit: { input: { before: string; added: string; after: string }; output: Counted & { text: string; caret: number } };
  make: { input: EggChoices; output: Made<{ blob: Blob }> };
  // The egg at an address of the worker's, for a download: the page holds
  // none of its bytes, and letGo frees them all once the browser has them.
  makeDownload: { input: EggChoices; output: Made<{ address: string }> };
  letGo: { input: { address: string }; output: null };
  read: { input: { file: File }; output: ReadEgg };
  // Every picture, or the one numbered only, at size device pixels; or,
  // where a drawing they take is not there yet, which to hand over.
  pictures: {
    input: { size: number; only?: number };
    output: { drawn: (DrawnPicture | null)[]; wanted?: undefined } | { wanted: PictureDrawing[]; drawn?: undefined };
  };
  // One set of drawings, as the page fetched it.
  takePictures: { input: { drawing: PictureDrawing; set: ArrayBuffer }; output: null };
  facts: { input: Record<string, never>; output: Facts };
  unfinishedName: { input: { name: string }; output: string };
  // The rule of files given together, each known by its name and first bytes.
  given: { input: { given: Given[]; how: GivenHow; zone: DropZone }; output: GivenPlan };
  // The name an egg is offered after its mother's file name.
  eggName: { input: { mother: string }; output: string };
}

export type TaskName = keyof Tasks;

// The first message to the worker, before any task: the egg logic, compiled.
export interface Start {
  logic: WebAssembly.Module;
}

export interface Request<T extends TaskName = TaskName> {
  id: number;
  task: T;
  input: Tasks[T]["input"];
}

export type Answer =
  | { id: number; output: Tasks[TaskName]["output"]; failure?: undefined }
  | { id: number; failure: string; output?: undefined };
