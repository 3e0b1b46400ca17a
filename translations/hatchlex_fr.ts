<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>EggPictures</name>
    <message>
        <source>%1 of %2, %3</source>
        <extracomment>An egg picture&apos;s place among the pictures, then what it shows.</extracomment>
        <translation>%1 sur %2, %3</translation>
    </message>
    <message>
        <source>pale green-white egg with faint blue speckles</source>
        <translation>œuf blanc verdâtre aux légers mouchetis bleus</translation>
    </message>
    <message>
        <source>sand-coloured egg with fine speckles</source>
        <translation>œuf couleur sable finement moucheté</translation>
    </message>
    <message>
        <source>glossy golden-yellow egg</source>
        <translation>œuf jaune doré brillant</translation>
    </message>
    <message>
        <source>dark blue egg with a pale mottled top</source>
        <translation>œuf bleu foncé au sommet pâle et marbré</translation>
    </message>
    <message>
        <source>cream egg with dark grey blotches</source>
        <translation>œuf crème à grandes taches gris foncé</translation>
    </message>
    <message>
        <source>orange and yellow egg speckled with purple</source>
        <translation>œuf orange et jaune moucheté de violet</translation>
    </message>
    <message>
        <source>cream egg with red spots</source>
        <translation>œuf crème à pois rouges</translation>
    </message>
    <message>
        <source>dark teal egg with ring-like bands</source>
        <translation>œuf bleu canard foncé à bandes en anneaux</translation>
    </message>
    <message>
        <source>deep blue egg with white crackle marbling</source>
        <translation>œuf bleu profond marbré de craquelures blanches</translation>
    </message>
    <message>
        <source>plain grey-brown egg</source>
        <translation>œuf uni gris-brun</translation>
    </message>
    <message>
        <source>black and cream chequered egg</source>
        <translation>œuf à damier noir et crème</translation>
    </message>
    <message>
        <source>light blue egg with a bright highlight</source>
        <translation>œuf bleu clair à reflet brillant</translation>
    </message>
    <message>
        <source>pale green marbled egg</source>
        <translation>œuf vert pâle marbré</translation>
    </message>
    <message>
        <source>mottled green egg</source>
        <translation>œuf vert tacheté</translation>
    </message>
    <message>
        <source>pale lilac egg with mauve spots</source>
        <translation>œuf lilas pâle à pois mauves</translation>
    </message>
    <message>
        <source>red egg with yellow streaks</source>
        <translation>œuf rouge strié de jaune</translation>
    </message>
    <message>
        <source>blue egg paling to white at the top</source>
        <translation>œuf bleu pâlissant vers le blanc au sommet</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>It is not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Names ending in &quot;%1&quot; and eight letters or digits are kept for files still being written</source>
        <translation>Les noms qui finissent par «&#xa0;%1&#xa0;» et huit lettres ou chiffres sont réservés aux fichiers en cours d’écriture</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Genetics Files (*.gen)</source>
        <translation>Fichiers génétiques (*.gen)</translation>
    </message>
    <message>
        <source>Vivlings 2 Egg Files (*.egg)</source>
        <translation>Œufs Vivlings 2 (*.egg)</translation>
    </message>
    <message>
        <source>Save Egg As</source>
        <translation>Enregistrer l’œuf sous</translation>
    </message>
</context>
<context>
    <name>FileTypeNames</name>
    <message>
        <source>Vivlings 2 genetics file</source>
        <translation>Fichier génétique Vivlings 2</translation>
    </message>
    <message>
        <source>Vivlings 2 egg</source>
        <translation>Œuf Vivlings 2</translation>
    </message>
</context>
<context>
    <name>FolderDialog</name>
    <message>
        <source>Choose one folder: &quot;%1&quot; names more than one.</source>
        <translation>Choisissez un seul dossier : « %1 » en désigne plusieurs.</translation>
    </message>
</context>
<context>
    <name>MakeEggReadiness</name>
    <message>
        <source>Choose a mother genetics file.</source>
        <translation>Choisissez le fichier génétique de la mère.</translation>
    </message>
    <message>
        <source>Checking the mother file…</source>
        <translation>Vérification du fichier de la mère…</translation>
    </message>
    <message>
        <source>The mother file is too large for an egg (4 GiB or more).</source>
        <translation>Le fichier de la mère est trop gros pour un œuf (4&#xa0;Gio ou plus).</translation>
    </message>
    <message>
        <source>The mother file is not a Vivlings 2 genetics file: it does not start with &quot;dna2&quot;.</source>
        <translation>Le fichier de la mère n’est pas un fichier génétique Vivlings 2&#xa0;: il ne commence pas par «&#xa0;dna2&#xa0;».</translation>
    </message>
    <message>
        <source>The mother file cannot be read: it is not there, not a file, or not open to you.</source>
        <translation>Impossible de lire le fichier de la mère&#xa0;: il n’existe pas, n’est pas un fichier ou ne vous est pas accessible.</translation>
    </message>
    <message>
        <source>Choose a father genetics file, or untick Father file.</source>
        <translation>Choisissez le fichier génétique du père, ou décochez «&#xa0;Père&#xa0;».</translation>
    </message>
    <message>
        <source>Checking the father file…</source>
        <translation>Vérification du fichier du père…</translation>
    </message>
    <message>
        <source>The father file is too large for an egg (4 GiB or more).</source>
        <translation>Le fichier du père est trop gros pour un œuf (4&#xa0;Gio ou plus).</translation>
    </message>
    <message>
        <source>The father file is not a Vivlings 2 genetics file: it does not start with &quot;dna2&quot;.</source>
        <translation>Le fichier du père n’est pas un fichier génétique Vivlings 2&#xa0;: il ne commence pas par «&#xa0;dna2&#xa0;».</translation>
    </message>
    <message>
        <source>The father file cannot be read: it is not there, not a file, or not open to you.</source>
        <translation>Impossible de lire le fichier du père&#xa0;: il n’existe pas, n’est pas un fichier ou ne vous est pas accessible.</translation>
    </message>
    <message>
        <source>The page is still loading…</source>
        <translation>La page est encore en cours de chargement…</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Hatchlex</source>
        <extracomment>The caption of the open commands&apos; messages: a name, as the program&apos;s.</extracomment>
        <translation>Hatchlex</translation>
    </message>
    <message>
        <source>Ovarox</source>
        <extracomment>The main window&apos;s name: a name, not translated.</extracomment>
        <translation>Ovarox</translation>
    </message>
    <message>
        <source>[None]</source>
        <extracomment>What a file field holds when it names no file.</extracomment>
        <translation>[Aucun]</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file&apos;s name, then why it could not be used, as the system says it.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: it does not start with &quot;dna2&quot;</source>
        <translation>%1&#xa0;: il ne commence pas par «&#xa0;dna2&#xa0;»</translation>
    </message>
    <message>
        <source>Failed to handle GEN properly.</source>
        <translation>Impossible de traiter correctement le fichier GEN.</translation>
    </message>
    <message>
        <source>Unable to create Egg File in that location</source>
        <translation>Impossible de créer le fichier d’œuf à cet emplacement</translation>
    </message>
    <message>
        <source>Unable to open Mother File - Egg File Creation Aborted</source>
        <translation>Impossible d’ouvrir le fichier de la mère – création du fichier d’œuf annulée</translation>
    </message>
    <message>
        <source>Unable to open Father File - Egg File Creation Aborted</source>
        <translation>Impossible d’ouvrir le fichier du père – création du fichier d’œuf annulée</translation>
    </message>
    <message>
        <source>Unable to create Egg File over one of its own genetics files</source>
        <translation>Impossible de créer le fichier d’œuf à la place de l’un de ses propres fichiers génétiques</translation>
    </message>
    <message>
        <source>Egg File Created. <byte value="xd"/>
Do you want to quit?</source>
        <translation>Fichier d’œuf créé. <byte value="xd"/>
Voulez-vous quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to use file %1 it is not a .gen file</source>
        <translation>Impossible d’utiliser le fichier %1&#xa0;: ce n’est pas un fichier .gen</translation>
    </message>
    <message>
        <source>Unable to use file %1 it is not a Vivlings 2 .gen file</source>
        <translation>Impossible d’utiliser le fichier %1&#xa0;: ce n’est pas un fichier .gen de Vivlings 2</translation>
    </message>
    <message>
        <source>Unable to use file %1 its name is not UTF-8 text; please rename the file and try again</source>
        <translation>Impossible d’utiliser le fichier %1&#xa0;: son nom n’est pas un texte UTF-8&#xa0;; renommez le fichier et réessayez</translation>
    </message>
    <message>
        <source>Please drop your genetics file in the vicinity of one or other of the file boxes.</source>
        <translation>Déposez votre fichier génétique près de l’une ou l’autre des champs de fichier.</translation>
    </message>
    <message>
        <source>Sorry, you may only drop upto two GEN files at any one time. Only the following files will be used: <byte value="xd"/>
Mother: %1<byte value="xd"/>
Father: %2</source>
        <translation>Désolé, vous ne pouvez déposer que deux fichiers GEN à la fois. Seuls les fichiers suivants seront utilisés&#xa0;: <byte value="xd"/>
Mère&#xa0;: %1<byte value="xd"/>
Père&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unable to open the file</source>
        <translation>Impossible d’ouvrir le fichier</translation>
    </message>
    <message>
        <source>Unable to use the file</source>
        <translation>Impossible d’utiliser le fichier</translation>
    </message>
    <message>
        <source>%1: it is neither a Vivlings 2 egg nor a genetics file</source>
        <translation>%1&#xa0;: ce n’est ni un œuf Vivlings 2 ni un fichier génétique</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already holds a mother.gen or father.gen.<byte value="xd"/>
Replace them with this egg&apos;s genetics?</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» contient déjà un mother.gen ou un father.gen.<byte value="xd"/>
Les remplacer par la génétique de cet œuf&#xa0;?</translation>
    </message>
    <message>
        <source>The egg&apos;s genetics are in &quot;%1&quot;: mother.gen and father.gen.</source>
        <translation>La génétique de l’œuf est dans «&#xa0;%1&#xa0;»&#xa0;: mother.gen et father.gen.</translation>
    </message>
    <message>
        <source>The egg&apos;s genetics are in &quot;%1&quot;: mother.gen.</source>
        <translation>La génétique de l’œuf est dans «&#xa0;%1&#xa0;»&#xa0;: mother.gen.</translation>
    </message>
    <message>
        <source>Unable to unpack the egg; nothing was unpacked.</source>
        <translation>Impossible d’extraire l’œuf&#xa0;; rien n’a été extrait.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.
Choose a folder that exists, or make one with the New Folder button.</source>
        <translation>Le dossier %1 n’existe pas.
Choisissez un dossier existant ou créez-en un avec le bouton «&#xa0;Nouveau dossier&#xa0;».</translation>
    </message>
    <message>
        <source>Done, with a warning:</source>
        <translation>Terminé, avec un avertissement&#xa0;:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds the genetics of an unpack that was cut short, which may not belong together.<byte value="xd"/>
Replace them with this egg&apos;s genetics?</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» contient la génétique d’une extraction interrompue, qui ne va peut-être pas ensemble.<byte value="xd"/>
La remplacer par la génétique de cet œuf&#xa0;?</translation>
    </message>
    <message>
        <source>Vivlings2 Hatchlex</source>
        <extracomment>The program&apos;s name, as the task bar and message captions show it.</extracomment>
        <translation>Vivlings2 Hatchlex</translation>
    </message>
    <message>
        <source>That is not a Vivlings2 Genetics File</source>
        <translation>Ce n’est pas un fichier génétique Vivlings 2</translation>
    </message>
    <message>
        <source>Only two genetics files can be used at any one time. Only the following files will be used: <byte value="xd"/>
Mother: %1<byte value="xd"/>
Father: %2</source>
        <translation>Seuls deux fichiers génétiques peuvent être utilisés à la fois. Seuls les fichiers suivants seront utilisés&#xa0;: <byte value="xd"/>
Mère&#xa0;: %1<byte value="xd"/>
Père&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>OpenButton</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 caractères sur %2</translation>
    </message>
    <message>
        <source>The egg is saved as %1.</source>
        <translation>L’œuf est enregistré sous %1.</translation>
    </message>
    <message>
        <source>Everything happens in this browser: your files are never uploaded.</source>
        <translation>Tout se passe dans ce navigateur : vos fichiers ne sont jamais envoyés.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Make an egg</source>
        <translation>Créer un œuf</translation>
    </message>
    <message>
        <source>You can also drop a genetics file on its field.</source>
        <translation>Vous pouvez aussi déposer un fichier génétique sur son champ.</translation>
    </message>
    <message>
        <source>Egg file name</source>
        <translation>Nom du fichier de l’œuf</translation>
    </message>
    <message>
        <source>Look into an egg</source>
        <translation>Regarder dans un œuf</translation>
    </message>
    <message>
        <source>Egg file</source>
        <translation>Fichier d’œuf</translation>
    </message>
    <message>
        <source>Hatchlex: make and look into Vivlings 2 eggs</source>
        <translation>Hatchlex : créer des œufs de Vivlings 2 et regarder dedans</translation>
    </message>
    <message>
        <source>%1 was not saved: a file it is made from was moved, changed or removed after it was chosen. Nothing was written.</source>
        <translation>%1 n’a pas été enregistré : un fichier dont il est fait a été déplacé, modifié ou supprimé après avoir été choisi. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>%1 was not saved: there is no room for it. Nothing was written.</source>
        <translation>%1 n’a pas été enregistré : la place manque. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>%1 was not saved: the browser may not write there. Nothing was written.</source>
        <translation>%1 n’a pas été enregistré : le navigateur n’a pas le droit d’écrire là. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>%1 was not saved: the browser could not write it. Nothing was written.</source>
        <translation>%1 n’a pas été enregistré : le navigateur n’a pas pu l’écrire. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>This browser cannot run Hatchlex: it lacks WebAssembly or workers, or the page&apos;s files did not all arrive. Reload the page, or try a newer browser.</source>
        <translation>Ce navigateur ne peut pas faire fonctionner Hatchlex : il lui manque WebAssembly ou les workers, ou tous les fichiers de la page ne sont pas arrivés. Rechargez la page ou essayez un navigateur plus récent.</translation>
    </message>
    <message>
        <source>The rest of the text did not fit: an egg&apos;s description holds %1 characters.</source>
        <translation>Le reste du texte n&apos;a pas tenu&#xa0;: la description d&apos;un œuf contient %1 caractères.</translation>
    </message>
    <message>
        <source>Your browser is saving %1 in its downloads.</source>
        <translation>Votre navigateur enregistre %1 dans ses téléchargements.</translation>
    </message>
    <message>
        <source>Your browser is saving %1 in its downloads. It reads the genetics files as it saves: keep them unchanged until it is done.</source>
        <translation>Votre navigateur enregistre %1 dans ses téléchargements. Il lit les fichiers génétiques pendant l&apos;enregistrement&#xa0;: ne les modifiez pas avant la fin.</translation>
    </message>
    <message>
        <source>The egg was not made: %1</source>
        <translation>L&apos;œuf n&apos;a pas été créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 more characters are not shown.</source>
        <translation>%1 caractères de plus ne sont pas affichés.</translation>
    </message>
    <message>
        <source>The words of that language did not arrive; the page speaks as before. Reload the page to try again.</source>
        <translation>Les textes de cette langue ne sont pas arrivés&#xa0;; la page parle comme avant. Rechargez la page pour réessayer.</translation>
    </message>
    <message>
        <source>%1 was not saved, so the genetics in &quot;%2&quot; may not belong together: unpack the egg again.</source>
        <translation>%1 n&apos;a pas été enregistré, donc les fichiers génétiques de «&#xa0;%2&#xa0;» ne vont peut-être pas ensemble&#xa0;: décompressez l&apos;œuf à nouveau.</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>la mémoire est insuffisante</translation>
    </message>
    <message>
        <source>the page&apos;s egg logic stopped working; reload the page</source>
        <translation>la logique des œufs de la page ne fonctionne plus&#xa0;; rechargez la page</translation>
    </message>
    <message>
        <source>This browser does not let the page keep its files, so it will not work offline.</source>
        <translation>Ce navigateur ne permet pas à la page de conserver ses fichiers&#xa0;: elle ne fonctionnera pas hors ligne.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>this language&apos;s own name</comment>
        <translation>Français</translation>
    </message>
    <message>
        <source>Your browser is saving %1 in its downloads. Press Unpack again for %2: a browser takes one file a click.</source>
        <translation>Votre navigateur enregistre %1 dans ses téléchargements. Appuyez de nouveau sur Extraire pour %2 : un navigateur prend un fichier par clic.</translation>
    </message>
    <message>
        <source>The page&apos;s files did not all arrive: reload the page.</source>
        <translation>Les fichiers de la page ne sont pas tous arrivés&#xa0;: rechargez la page.</translation>
    </message>
    <message>
        <source>%1: it is a folder, not a file</source>
        <translation>%1&#xa0;: c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>The egg was not unpacked: a folder named %1 is in the way. Nothing was written.</source>
        <translation>L’œuf n’a pas été extrait&#xa0;: un dossier nommé %1 est en travers du chemin. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The egg was not unpacked: %1 is in the way and cannot be removed. Nothing was written.</source>
        <translation>L’œuf n’a pas été extrait&#xa0;: %1 est en travers du chemin et ne peut pas être supprimé. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>And %1 more.</source>
        <translation>Et %1 de plus.</translation>
    </message>
    <message>
        <source>%1 was not opened: the page shows one egg at a time.</source>
        <translation>%1 n’a pas été ouvert&#xa0;: la page montre un seul œuf à la fois.</translation>
    </message>
    <message>
        <source>it was moved, changed or removed after it was chosen, or it is not open to you.</source>
        <translation>il a été déplacé, modifié ou supprimé après avoir été choisi, ou il ne vous est pas accessible.</translation>
    </message>
    <message>
        <source>This browser did not keep the page&apos;s files, so it will not work offline: its storage may be full, or the site may be changing. Reload the page later to try again.</source>
        <translation>Ce navigateur n&apos;a pas conservé les fichiers de la page, elle ne fonctionnera donc pas hors ligne&#xa0;: son stockage est peut-être plein, ou le site est peut-être en train de changer. Rechargez la page plus tard pour réessayer.</translation>
    </message>
    <message>
        <source>the page&apos;s files did not all arrive; reload the page</source>
        <translation>les fichiers de la page ne sont pas tous arrivés&#xa0;; rechargez la page</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>The egg was not unpacked: nothing in &quot;%1&quot; was changed.</source>
        <translation>L’œuf n’a pas été extrait&#xa0;: rien n’a été modifié dans «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>WorkWithProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Writing the egg...</source>
        <translation>Écriture de l’œuf...</translation>
    </message>
    <message>
        <source>Unpacking the egg...</source>
        <translation>Extraction de l’œuf...</translation>
    </message>
</context>
<context>
    <name>WriteFailures</name>
    <message>
        <source>; &quot;%1&quot; is already in place</source>
        <translation> ; « %1 » est déjà en place</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be replaced: %2</source>
        <translation>Le fichier « %1 » ne peut pas être remplacé : %2</translation>
    </message>
    <message>
        <source>Unable to create the file &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Unable to write the file &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Unable to put the file &quot;%1&quot; in place: %2</source>
        <translation>Impossible de mettre le fichier « %1 » en place : %2</translation>
    </message>
    <message>
        <source>Unable to finish the egg file &quot;%1&quot;: %2</source>
        <translation>Impossible de terminer le fichier d’œuf « %1 » : %2</translation>
    </message>
    <message>
        <source>Unable to copy the genetics file &quot;%1&quot; into the egg file &quot;%2&quot;: %3</source>
        <translation>Impossible de copier le fichier génétique « %1 » dans le fichier d’œuf « %2 » : %3</translation>
    </message>
    <message>
        <source>Unable to read the genetics file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier génétique « %1 » : %2</translation>
    </message>
    <message>
        <source>The genetics file &quot;%1&quot; is too large for an egg (4 GiB or more)</source>
        <translation>Le fichier génétique « %1 » est trop grand pour un œuf (4 Gio ou plus)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; became shorter while it was read</source>
        <translation>Le fichier « %1 » a raccourci pendant sa lecture</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is in place, but the system did not confirm that it is safely on disk: %2</source>
        <translation>Le fichier « %1 » est en place, mais le système n’a pas confirmé qu’il est bien enregistré sur le disque : %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be removed: %2</source>
        <translation>Le fichier « %1 » n’a pas pu être supprimé : %2</translation>
    </message>
    <message>
        <source>Unable to look up the file &quot;%1&quot;: %2</source>
        <translation>Impossible de résoudre le nom du fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Unable to remove the file &quot;%1&quot; of an earlier egg: %2</source>
        <translation>Impossible de supprimer le fichier « %1 » d’un œuf précédent : %2</translation>
    </message>
</context>
<context>
    <name>hatchlex::DescriptionMemo</name>
    <message>
        <source>The game cannot show these, so the egg keeps &apos;?&apos; in their place: %1</source>
        <translation>Le jeu ne sait pas afficher ces caractères, l’œuf garde donc «&#xa0;?&#xa0;» à leur place&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>hatchlex::EasterEggWindow</name>
    <message>
        <source>Ovarox Easter Egg</source>
        <translation>Œuf de Pâques d’Ovarox</translation>
    </message>
    <message>
        <source>Hi! I&apos;m the Vivlings Community Mommy. Hatch loads of eggs and win a prize!!! (Well, not really!)</source>
        <translation>Salut&#xa0;! Je suis la Maman des Vivlings. Fais éclore plein d’œufs et gagne un prix&#xa0;!!! (Enfin, pas vraiment&#xa0;!)</translation>
    </message>
    <message>
        <source>::sigh:: Go _AWAY_ Pimmet!!!!!!</source>
        <translation>::soupir:: _DÉGAGE_, Pimmet&#xa0;!!!!!!</translation>
    </message>
</context>
<context>
    <name>hatchlex::EggViewer</name>
    <message>
        <source>Random</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Mâle</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femelle</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Inconnu (%1)</translation>
    </message>
    <message>
        <source>None of the 17: the egg stores picture number %1, where they are stored as 0 to 16</source>
        <translation>Aucune des 17&#xa0;: l’œuf indique l’image numéro %1, alors qu’elles sont numérotées de 0 à 16</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 octet</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 KiB (%2 bytes)</source>
        <translation>%1&#xa0;Kio (%2&#xa0;octets)</translation>
    </message>
    <message>
        <source>%1 MiB (%2 bytes)</source>
        <translation>%1&#xa0;Mio (%2&#xa0;octets)</translation>
    </message>
    <message>
        <source>%1 GiB (%2 bytes)</source>
        <translation>%1&#xa0;Gio (%2&#xa0;octets)</translation>
    </message>
    <message>
        <source>Gender %1 is none of random (0), male (1), female (2).</source>
        <translation>Le sexe %1 n’est ni au hasard (0), ni mâle (1), ni femelle (2).</translation>
    </message>
    <message>
        <source>Egg picture %1 is past the last one (16).</source>
        <translation>L’image d’œuf %1 dépasse la dernière (16).</translation>
    </message>
    <message>
        <source>The description of %1 is longer than the window writes (%2).</source>
        <translation>La description de %1 est plus longue que ce qu’écrit la fenêtre (%2).</translation>
    </message>
    <message>
        <source>The mother&apos;s genetics do not start with &quot;dna2&quot;.</source>
        <translation>La génétique de la mère ne commence pas par «&#xa0;dna2&#xa0;».</translation>
    </message>
    <message>
        <source>The father&apos;s genetics do not start with &quot;dna2&quot;.</source>
        <translation>La génétique du père ne commence pas par «&#xa0;dna2&#xa0;».</translation>
    </message>
    <message>
        <source>The father&apos;s name is empty, so the game may not see the father.</source>
        <translation>Le nom du père est vide&#xa0;: le jeu risque de ne pas voir le père.</translation>
    </message>
    <message>
        <source>The egg is whole, as Hatchlex makes eggs.</source>
        <translation>L’œuf est complet, tel que Hatchlex fait les œufs.</translation>
    </message>
    <message>
        <source>The egg can be read, but it is not as Hatchlex makes eggs; the game may still take it:</source>
        <translation>L’œuf est lisible, mais pas tel que Hatchlex fait les œufs&#xa0;; le jeu peut quand même l’accepter&#xa0;:</translation>
    </message>
    <message>
        <source>%1 - Vivlings 2 egg</source>
        <translation>%1 - œuf Vivlings 2</translation>
    </message>
    <message>
        <source>Egg picture</source>
        <translation>Image de l’œuf</translation>
    </message>
    <message>
        <source>Reading the egg…</source>
        <translation>Lecture de l’œuf…</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Image&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Gender:</source>
        <translation>&amp;Sexe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Description&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Mother:</source>
        <translation>&amp;Mère&#xa0;:</translation>
    </message>
    <message>
        <source>F&amp;ather:</source>
        <translation>&amp;Père&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Unpack…</source>
        <translation>&amp;Extraire…</translation>
    </message>
    <message>
        <source>Write the egg&apos;s genetics files into a folder</source>
        <translation>Écrire les fichiers génétiques de l’œuf dans un dossier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Unpack the genetics into</source>
        <translation>Extraire la génétique dans</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no description</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no father</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Bytes 6 to 13, which eggs keep empty, are not empty.</source>
        <translation>Les octets 6 à 13, que les œufs laissent vides, ne sont pas vides.</translation>
    </message>
    <message>
        <source>&amp;Condition:</source>
        <translation>&amp;Bilan&#xa0;:</translation>
    </message>
    <message>
        <source>It is not a Vivlings 2 egg: it does not start with &quot;eggf&quot;.</source>
        <translation>Ce n’est pas un œuf de Vivlings 2 : il ne commence pas par « eggf ».</translation>
    </message>
    <message>
        <source>The egg is damaged: its head is cut short; the file has %1, an egg&apos;s head takes 26 bytes.</source>
        <translation>L’œuf est endommagé : son en-tête est tronqué ; le fichier fait %1, l’en-tête d’un œuf prend 26 octets.</translation>
    </message>
    <message>
        <source>The egg is damaged: its description of %1 runs past the end of the file.</source>
        <translation>L’œuf est endommagé : sa description de %1 dépasse la fin du fichier.</translation>
    </message>
    <message>
        <source>The egg is damaged: its description of %1 is longer than any egg&apos;s (1 MiB at most).</source>
        <translation>L’œuf est endommagé : sa description de %1 est plus longue que celle de tout œuf (1 Mio au plus).</translation>
    </message>
    <message>
        <source>The egg is damaged: it ends before the size of the mother&apos;s genetics.</source>
        <translation>L’œuf est endommagé : il se termine avant la taille de la génétique de la mère.</translation>
    </message>
    <message>
        <source>The egg is damaged: the mother&apos;s genetics of %1 run past the end of the file.</source>
        <translation>L’œuf est endommagé : la génétique de la mère de %1 dépasse la fin du fichier.</translation>
    </message>
    <message>
        <source>The egg is damaged: it names a father but holds no father&apos;s genetics.</source>
        <translation>L’œuf est endommagé : il nomme un père mais ne contient aucune génétique du père.</translation>
    </message>
    <message>
        <source>The egg is damaged: it ends inside the size of the father&apos;s genetics.</source>
        <translation>L’œuf est endommagé : il se termine au milieu de la taille de la génétique du père.</translation>
    </message>
    <message>
        <source>The egg is damaged: the father&apos;s genetics of %1 run past the end of the file.</source>
        <translation>L’œuf est endommagé : la génétique du père de %1 dépasse la fin du fichier.</translation>
    </message>
    <message>
        <source>The egg is damaged: %1 after the mother&apos;s genetics belong to no field.</source>
        <translation>L’œuf est endommagé : %1 après la génétique de la mère n’appartiennent à aucun champ.</translation>
    </message>
    <message>
        <source>The egg is damaged: %1 after the father&apos;s genetics belong to no field.</source>
        <translation>L’œuf est endommagé : %1 après la génétique du père n’appartiennent à aucun champ.</translation>
    </message>
    <message>
        <source>The egg cannot be read: %1</source>
        <translation>L’œuf ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>The egg changed after it was shown; it is shown again as it is now.</source>
        <translation>L’œuf a changé depuis qu’il a été affiché&#xa0;; il est de nouveau affiché tel qu’il est maintenant.</translation>
    </message>
    <message>
        <source>%1; its file&apos;s name begins &quot;%2&quot;</source>
        <comment>mother</comment>
        <translation>%1&#xa0;; le nom de son fichier commence par «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1; its file&apos;s name begins &quot;%2&quot;</source>
        <comment>father</comment>
        <translation>%1&#xa0;; le nom de son fichier commence par «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>The egg cannot be read: it changed while it was read.</source>
        <translation>L’œuf ne peut pas être lu : il a été modifié pendant sa lecture.</translation>
    </message>
    <message>
        <source>Another unpack into the folder &quot;%1&quot; is under way.</source>
        <translation>Une autre extraction vers le dossier « %1 » est en cours.</translation>
    </message>
</context>
<context>
    <name>hatchlex::EggWindow</name>
    <message>
        <source>Ovarox</source>
        <extracomment>The main window&apos;s name: a name, not translated.</extracomment>
        <translation>Ovarox</translation>
    </message>
    <message>
        <source>Egg picture</source>
        <translation>Image de l’œuf</translation>
    </message>
    <message>
        <source>Egg Description</source>
        <translation>Description de l’œuf</translation>
    </message>
    <message>
        <source>Egg Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>Genetics Data</source>
        <translation>Données génétiques</translation>
    </message>
    <message>
        <source>Mother File:</source>
        <translation>Mère&#xa0;:</translation>
    </message>
    <message>
        <source>Open a mother genetics file (Ctrl+O, or F4 in the field)</source>
        <translation>Ouvrir le fichier génétique de la mère (Ctrl+O, ou F4 dans le champ)</translation>
    </message>
    <message>
        <source>Open mother file</source>
        <translation>Ouvrir le fichier de la mère</translation>
    </message>
    <message>
        <source>Open a father genetics file (F4 in the field)</source>
        <translation>Ouvrir le fichier génétique du père (F4 dans le champ)</translation>
    </message>
    <message>
        <source>Open father file</source>
        <translation>Ouvrir le fichier du père</translation>
    </message>
    <message>
        <source>Father file:</source>
        <translation>Père&#xa0;:</translation>
    </message>
    <message>
        <source>Gender of creature</source>
        <translation>Sexe de la créature</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Mâle</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femelle</translation>
    </message>
    <message>
        <source>Make Egg</source>
        <translation>Créer l’œuf</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Up and Down choose the next or previous egg picture</source>
        <translation>Haut et Bas choisissent l’image d’œuf suivante ou précédente</translation>
    </message>
</context>
</TS>
