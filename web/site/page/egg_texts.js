// What an egg holds, in the desktop viewer's words.
import { arg, qsTranslate, sizeText } from "./texts.js";
import { pictureName } from "./picture_choice.js";
import { facts } from "./facts.js";

const viewer = (source) => qsTranslate("hatchlex::EggViewer", source);
const size = ({ rounded, size: bytes, value }) => sizeText(rounded, bytes ?? value);

export function genderText(gender) {
  return [viewer("Random"), viewer("Male"), viewer("Female")][gender] ?? arg(viewer("Unknown (%1)"), gender);
}

export function pictureText(picture) {
  return picture < facts.pictureNames.length ? pictureName(picture)
    : arg(viewer("None of the 17: the egg stores picture number %1, where they are stored as 0 to 16"), picture);
}

// Any egg may hold a description of a megabyte without a space, which a
// browser takes seconds to lay out: its start is shown, and how much more.
const shownCharacters = 2000;

export function descriptionText(description) {
  if (description === "") return qsTranslate("hatchlex::EggViewer", "None", "no description");
  const characters = [...description.slice(0, shownCharacters * 2)];
  const text = characters.slice(0, shownCharacters).join("").replace(/\r\n/g, "\n");
  if (characters.length <= shownCharacters) return text;
  const more = [...description].length - shownCharacters;
  return `${text}…\n${arg(qsTranslate("WebPage", "%1 more characters are not shown."), more)}`;
}

export function geneticsText(block) {
  return block ? arg(viewer("%1; its file's name begins \"%2\""), size(block), block.name)
    : qsTranslate("hatchlex::EggViewer", "None", "no father");
}

function warningText(warning) {
  switch (warning.kind) {
    case "UnknownGender": return arg(viewer("Gender %1 is none of random (0), male (1), female (2)."), warning.value);
    case "UnknownPicture": return arg(viewer("Egg picture %1 is past the last one (16)."), warning.value);
    case "ReservedNotZero": return viewer("Bytes 6 to 13, which eggs keep empty, are not empty.");
    case "LongDescription": return arg(viewer("The description of %1 is longer than the window writes (100)."),
      size(warning));
    case "MotherNotGenetics": return viewer("The mother's genetics do not start with \"dna2\".");
    case "FatherNotGenetics": return viewer("The father's genetics do not start with \"dna2\".");
    default: return viewer("The father's name is empty, so the game may not see the father.");
  }
}

export function findingsText(warnings) {
  if (warnings.length === 0) return viewer("The egg is whole, as Hatchlex makes eggs.");
  return [viewer("The egg can be read, but it is not as Hatchlex makes eggs; the game may still take it:"),
    ...warnings.map((warning) => `• ${warningText(warning)}`)].join("\n");
}

export function damageText(damage) {
  const amount = damage.value ? size(damage) : "";
  switch (damage.kind) {
    case "NotEgg": return viewer("It is not a Vivlings 2 egg: it does not start with \"eggf\".");
    case "HeadCutShort": return arg(viewer("The egg is damaged: its head is cut short; the file has %1, an egg's head takes 26 bytes."), amount);
    case "DescriptionPastEnd": return arg(viewer("The egg is damaged: its description of %1 runs past the end of the file."), amount);
    case "DescriptionTooLong": return arg(viewer("The egg is damaged: its description of %1 is longer than any egg's (1 MiB at most)."), amount);
    case "NoMotherSize": return viewer("The egg is damaged: it ends before the size of the mother's genetics.");
    case "MotherPastEnd": return arg(viewer("The egg is damaged: the mother's genetics of %1 run past the end of the file."), amount);
    case "FatherNotHeld": return viewer("The egg is damaged: it names a father but holds no father's genetics.");
    case "FatherSizeCutShort": return viewer("The egg is damaged: it ends inside the size of the father's genetics.");
    case "FatherPastEnd": return arg(viewer("The egg is damaged: the father's genetics of %1 run past the end of the file."), amount);
    case "BytesAfterMother": return arg(viewer("The egg is damaged: %1 after the mother's genetics belong to no field."), amount);
    case "BytesAfterFather": return arg(viewer("The egg is damaged: %1 after the father's genetics belong to no field."), amount);
    default: return qsTranslate("WebPage", "The egg cannot be read: it was moved, changed or removed after it was chosen, or it is not open to you.");
  }
}
