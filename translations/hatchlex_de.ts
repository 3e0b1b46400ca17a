<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>EggPictures</name>
    <message>
        <source>%1 of %2, %3</source>
        <extracomment>An egg picture&apos;s place among the pictures, then what it shows.</extracomment>
        <translation>%1 von %2, %3</translation>
    </message>
    <message>
        <source>pale green-white egg with faint blue speckles</source>
        <translation>blassgrün-weißes Ei mit zarten blauen Sprenkeln</translation>
    </message>
    <message>
        <source>sand-coloured egg with fine speckles</source>
        <translation>sandfarbenes Ei mit feinen Sprenkeln</translation>
    </message>
    <message>
        <source>glossy golden-yellow egg</source>
        <translation>glänzendes goldgelbes Ei</translation>
    </message>
    <message>
        <source>dark blue egg with a pale mottled top</source>
        <translation>dunkelblaues Ei mit heller, gefleckter Spitze</translation>
    </message>
    <message>
        <source>cream egg with dark grey blotches</source>
        <translation>cremefarbenes Ei mit dunkelgrauen Flecken</translation>
    </message>
    <message>
        <source>orange and yellow egg speckled with purple</source>
        <translation>orange-gelbes Ei mit violetten Sprenkeln</translation>
    </message>
    <message>
        <source>cream egg with red spots</source>
        <translation>cremefarbenes Ei mit roten Tupfen</translation>
    </message>
    <message>
        <source>dark teal egg with ring-like bands</source>
        <translation>dunkel petrolfarbenes Ei mit ringförmigen Bändern</translation>
    </message>
    <message>
        <source>deep blue egg with white crackle marbling</source>
        <translation>tiefblaues Ei mit weißer Craquelé-Marmorierung</translation>
    </message>
    <message>
        <source>plain grey-brown egg</source>
        <translation>schlichtes graubraunes Ei</translation>
    </message>
    <message>
        <source>black and cream chequered egg</source>
        <translation>schwarz-creme kariertes Ei</translation>
    </message>
    <message>
        <source>light blue egg with a bright highlight</source>
        <translation>hellblaues Ei mit hellem Glanzlicht</translation>
    </message>
    <message>
        <source>pale green marbled egg</source>
        <translation>blassgrün marmoriertes Ei</translation>
    </message>
    <message>
        <source>mottled green egg</source>
        <translation>grün geflecktes Ei</translation>
    </message>
    <message>
        <source>pale lilac egg with mauve spots</source>
        <translation>zartlila Ei mit malvenfarbenen Tupfen</translation>
    </message>
    <message>
        <source>red egg with yellow streaks</source>
        <translation>rotes Ei mit gelben Streifen</translation>
    </message>
    <message>
        <source>blue egg paling to white at the top</source>
        <translation>blaues Ei, nach oben hin weiß verblassend</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>It is not a regular file</source>
        <translation>Es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Names ending in &quot;%1&quot; and eight letters or digits are kept for files still being written</source>
        <translation>Namen, die auf „%1“ und acht Buchstaben oder Ziffern enden, sind Dateien vorbehalten, die noch geschrieben werden</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Genetics Files (*.gen)</source>
        <translation>Genetikdateien (*.gen)</translation>
    </message>
    <message>
        <source>Vivlings 2 Egg Files (*.egg)</source>
        <translation>Vivlings-2-Eier (*.egg)</translation>
    </message>
    <message>
        <source>Save Egg As</source>
        <translation>Ei speichern unter</translation>
    </message>
</context>
<context>
    <name>FileTypeNames</name>
    <message>
        <source>Vivlings 2 genetics file</source>
        <translation>Vivlings-2-Genetikdatei</translation>
    </message>
    <message>
        <source>Vivlings 2 egg</source>
        <translation>Vivlings-2-Ei</translation>
    </message>
</context>
<context>
    <name>FolderDialog</name>
    <message>
        <source>Choose one folder: &quot;%1&quot; names more than one.</source>
        <translation>Wähle einen einzigen Ordner: „%1“ nennt mehrere.</translation>
    </message>
</context>
<context>
    <name>MakeEggReadiness</name>
    <message>
        <source>Choose a mother genetics file.</source>
        <translation>Wähle eine Genetikdatei für die Mutter.</translation>
    </message>
    <message>
        <source>Checking the mother file…</source>
        <translation>Die Mutterdatei wird geprüft…</translation>
    </message>
    <message>
        <source>The mother file is too large for an egg (4 GiB or more).</source>
        <translation>Die Mutterdatei ist zu groß für ein Ei (4 GiB oder mehr).</translation>
    </message>
    <message>
        <source>The mother file is not a Vivlings 2 genetics file: it does not start with &quot;dna2&quot;.</source>
        <translation>Die Mutterdatei ist keine Vivlings-2-Genetikdatei: sie beginnt nicht mit „dna2“.</translation>
    </message>
    <message>
        <source>The mother file cannot be read: it is not there, not a file, or not open to you.</source>
        <translation>Die Mutterdatei lässt sich nicht lesen: sie fehlt, ist keine Datei oder für dich nicht zugänglich.</translation>
    </message>
    <message>
        <source>Choose a father genetics file, or untick Father file.</source>
        <translation>Wähle eine Genetikdatei für den Vater oder entferne den Haken bei „Vater“.</translation>
    </message>
    <message>
        <source>Checking the father file…</source>
        <translation>Die Vaterdatei wird geprüft…</translation>
    </message>
    <message>
        <source>The father file is too large for an egg (4 GiB or more).</source>
        <translation>Die Vaterdatei ist zu groß für ein Ei (4 GiB oder mehr).</translation>
    </message>
    <message>
        <source>The father file is not a Vivlings 2 genetics file: it does not start with &quot;dna2&quot;.</source>
        <translation>Die Vaterdatei ist keine Vivlings-2-Genetikdatei: sie beginnt nicht mit „dna2“.</translation>
    </message>
    <message>
        <source>The father file cannot be read: it is not there, not a file, or not open to you.</source>
        <translation>Die Vaterdatei lässt sich nicht lesen: sie fehlt, ist keine Datei oder für dich nicht zugänglich.</translation>
    </message>
    <message>
        <source>The page is still loading…</source>
        <translation>Die Seite lädt noch…</translation>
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
        <source>Vivlings2 Hatchlex</source>
        <extracomment>The program&apos;s name, as the task bar and message captions show it.</extracomment>
        <translation>Vivlings2 Hatchlex</translation>
    </message>
    <message>
        <source>[None]</source>
        <extracomment>What a file field holds when it names no file.</extracomment>
        <translation>[Keine]</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file&apos;s name, then why it could not be used, as the system says it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>That is not a Vivlings2 Genetics File</source>
        <translation>Das ist keine Vivlings-2-Genetikdatei</translation>
    </message>
    <message>
        <source>%1: it does not start with &quot;dna2&quot;</source>
        <translation>%1: beginnt nicht mit „dna2“</translation>
    </message>
    <message>
        <source>Failed to handle GEN properly.</source>
        <translation>Die GEN-Datei ließ sich nicht richtig verarbeiten.</translation>
    </message>
    <message>
        <source>Unable to create Egg File in that location</source>
        <translation>Die Eidatei kann an diesem Ort nicht erstellt werden</translation>
    </message>
    <message>
        <source>Unable to open Mother File - Egg File Creation Aborted</source>
        <translation>Die Mutterdatei lässt sich nicht öffnen – die Eidatei wird nicht erstellt</translation>
    </message>
    <message>
        <source>Unable to open Father File - Egg File Creation Aborted</source>
        <translation>Die Vaterdatei lässt sich nicht öffnen – die Eidatei wird nicht erstellt</translation>
    </message>
    <message>
        <source>Unable to create Egg File over one of its own genetics files</source>
        <translation>Die Eidatei kann nicht über eine ihrer eigenen Genetikdateien geschrieben werden</translation>
    </message>
    <message>
        <source>Egg File Created. <byte value="xd"/>
Do you want to quit?</source>
        <translation>Eidatei erstellt. <byte value="xd"/>
Möchtest du das Programm beenden?</translation>
    </message>
    <message>
        <source>Unable to use file %1 it is not a .gen file</source>
        <translation>Die Datei %1 ist nicht verwendbar: sie ist keine .gen-Datei</translation>
    </message>
    <message>
        <source>Unable to use file %1 it is not a Vivlings 2 .gen file</source>
        <translation>Die Datei %1 ist nicht verwendbar: sie ist keine .gen-Datei von Vivlings 2</translation>
    </message>
    <message>
        <source>Unable to use file %1 its name is not UTF-8 text; please rename the file and try again</source>
        <translation>Die Datei %1 ist nicht verwendbar: ihr Name ist kein UTF-8-Text. Bitte benenne die Datei um und versuche es erneut</translation>
    </message>
    <message>
        <source>Please drop your genetics file in the vicinity of one or other of the file boxes.</source>
        <translation>Bitte lass deine Genetikdatei in der Nähe eines der beiden Dateifelder los.</translation>
    </message>
    <message>
        <source>Sorry, you may only drop upto two GEN files at any one time. Only the following files will be used: <byte value="xd"/>
Mother: %1<byte value="xd"/>
Father: %2</source>
        <translation>Leider kannst du höchstens zwei GEN-Dateien gleichzeitig ablegen. Nur diese Dateien werden verwendet: <byte value="xd"/>
Mutter: %1<byte value="xd"/>
Vater: %2</translation>
    </message>
    <message>
        <source>Unable to open the file</source>
        <translation>Die Datei lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Unable to use the file</source>
        <translation>Die Datei ist nicht verwendbar</translation>
    </message>
    <message>
        <source>%1: it is neither a Vivlings 2 egg nor a genetics file</source>
        <translation>%1: weder ein Vivlings-2-Ei noch eine Genetikdatei</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already holds a mother.gen or father.gen.<byte value="xd"/>
Replace them with this egg&apos;s genetics?</source>
        <translation>Der Ordner „%1“ enthält schon eine mother.gen oder father.gen.<byte value="xd"/>
Durch die Genetik dieses Eis ersetzen?</translation>
    </message>
    <message>
        <source>The egg&apos;s genetics are in &quot;%1&quot;: mother.gen and father.gen.</source>
        <translation>Die Genetik des Eis liegt in „%1“: mother.gen und father.gen.</translation>
    </message>
    <message>
        <source>The egg&apos;s genetics are in &quot;%1&quot;: mother.gen.</source>
        <translation>Die Genetik des Eis liegt in „%1“: mother.gen.</translation>
    </message>
    <message>
        <source>Unable to unpack the egg; nothing was unpacked.</source>
        <translation>Das Ei lässt sich nicht entpacken; es wurde nichts entpackt.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.
Choose a folder that exists, or make one with the New Folder button.</source>
        <translation>Der Ordner %1 existiert nicht.
Wähle einen vorhandenen Ordner oder lege mit der Schaltfläche „Neuer Ordner“ einen an.</translation>
    </message>
    <message>
        <source>Done, with a warning:</source>
        <translation>Fertig, mit einer Warnung:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds the genetics of an unpack that was cut short, which may not belong together.<byte value="xd"/>
Replace them with this egg&apos;s genetics?</source>
        <translation>Der Ordner „%1“ enthält die Genetik eines abgebrochenen Entpackens, die womöglich nicht zusammengehört.<byte value="xd"/>
Durch die Genetik dieses Eis ersetzen?</translation>
    </message>
    <message>
        <source>Only two genetics files can be used at any one time. Only the following files will be used: <byte value="xd"/>
Mother: %1<byte value="xd"/>
Father: %2</source>
        <translation>Es können höchstens zwei Genetikdateien gleichzeitig verwendet werden. Nur diese Dateien werden verwendet: <byte value="xd"/>
Mutter: %1<byte value="xd"/>
Vater: %2</translation>
    </message>
</context>
<context>
    <name>OpenButton</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 von %2 Zeichen</translation>
    </message>
    <message>
        <source>The egg is saved as %1.</source>
        <translation>Das Ei ist als %1 gespeichert.</translation>
    </message>
    <message>
        <source>Everything happens in this browser: your files are never uploaded.</source>
        <translation>Alles geschieht in diesem Browser: Deine Dateien werden nie hochgeladen.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Make an egg</source>
        <translation>Ein Ei erstellen</translation>
    </message>
    <message>
        <source>You can also drop a genetics file on its field.</source>
        <translation>Du kannst eine Genetikdatei auch auf ihr Feld ziehen.</translation>
    </message>
    <message>
        <source>Egg file name</source>
        <translation>Name der Eidatei</translation>
    </message>
    <message>
        <source>Look into an egg</source>
        <translation>In ein Ei hineinsehen</translation>
    </message>
    <message>
        <source>Egg file</source>
        <translation>Eidatei</translation>
    </message>
    <message>
        <source>Hatchlex: make and look into Vivlings 2 eggs</source>
        <translation>Hatchlex: Vivlings-2-Eier erstellen und hineinsehen</translation>
    </message>
    <message>
        <source>%1 was not saved: a file it is made from was moved, changed or removed after it was chosen. Nothing was written.</source>
        <translation>%1 wurde nicht gespeichert: Eine Datei, aus der es entsteht, wurde nach der Auswahl verschoben, geändert oder entfernt. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 was not saved: there is no room for it. Nothing was written.</source>
        <translation>%1 wurde nicht gespeichert: Dafür ist kein Platz. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 was not saved: the browser may not write there. Nothing was written.</source>
        <translation>%1 wurde nicht gespeichert: Der Browser darf dort nicht schreiben. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 was not saved: the browser could not write it. Nothing was written.</source>
        <translation>%1 wurde nicht gespeichert: Der Browser konnte es nicht schreiben. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>This browser cannot run Hatchlex: it lacks WebAssembly or workers, or the page&apos;s files did not all arrive. Reload the page, or try a newer browser.</source>
        <translation>Dieser Browser kann Hatchlex nicht ausführen: Ihm fehlen WebAssembly oder Worker, oder nicht alle Dateien der Seite sind angekommen. Lade die Seite neu oder versuche einen neueren Browser.</translation>
    </message>
    <message>
        <source>The rest of the text did not fit: an egg&apos;s description holds %1 characters.</source>
        <translation>Der Rest des Textes passte nicht hinein: Die Beschreibung eines Eis fasst %1 Zeichen.</translation>
    </message>
    <message>
        <source>Your browser is saving %1 in its downloads.</source>
        <translation>Dein Browser speichert %1 bei seinen Downloads.</translation>
    </message>
    <message>
        <source>Your browser is saving %1 in its downloads. It reads the genetics files as it saves: keep them unchanged until it is done.</source>
        <translation>Dein Browser speichert %1 bei seinen Downloads. Er liest die Genetikdateien beim Speichern: Lass sie unverändert, bis er fertig ist.</translation>
    </message>
    <message>
        <source>The egg was not made: %1</source>
        <translation>Das Ei wurde nicht erstellt: %1</translation>
    </message>
    <message>
        <source>%1 more characters are not shown.</source>
        <translation>%1 weitere Zeichen werden nicht gezeigt.</translation>
    </message>
    <message>
        <source>The words of that language did not arrive; the page speaks as before. Reload the page to try again.</source>
        <translation>Die Texte dieser Sprache sind nicht angekommen; die Seite spricht wie zuvor. Lade die Seite neu, um es wieder zu versuchen.</translation>
    </message>
    <message>
        <source>%1 was not saved, so the genetics in &quot;%2&quot; may not belong together: unpack the egg again.</source>
        <translation>%1 wurde nicht gespeichert, daher gehören die Genetikdateien in „%2“ womöglich nicht zusammen: Entpacke das Ei noch einmal.</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>es ist nicht genug Speicher frei</translation>
    </message>
    <message>
        <source>the page&apos;s egg logic stopped working; reload the page</source>
        <translation>die Eierlogik der Seite funktioniert nicht mehr; lade die Seite neu</translation>
    </message>
    <message>
        <source>This browser does not let the page keep its files, so it will not work offline.</source>
        <translation>Dieser Browser lässt die Seite ihre Dateien nicht aufbewahren, daher funktioniert sie nicht offline.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>this language&apos;s own name</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Your browser is saving %1 in its downloads. Press Unpack again for %2: a browser takes one file a click.</source>
        <translation>Dein Browser speichert %1 bei seinen Downloads. Drücke noch einmal auf Entpacken für %2: Ein Browser nimmt eine Datei pro Klick.</translation>
    </message>
    <message>
        <source>The page&apos;s files did not all arrive: reload the page.</source>
        <translation>Die Dateien der Seite sind nicht alle angekommen: Lade die Seite neu.</translation>
    </message>
    <message>
        <source>%1: it is a folder, not a file</source>
        <translation>%1: Das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>The egg was not unpacked: a folder named %1 is in the way. Nothing was written.</source>
        <translation>Das Ei wurde nicht entpackt: Ein Ordner namens %1 ist im Weg. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The egg was not unpacked: %1 is in the way and cannot be removed. Nothing was written.</source>
        <translation>Das Ei wurde nicht entpackt: %1 ist im Weg und kann nicht entfernt werden. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>And %1 more.</source>
        <translation>Und %1 weitere.</translation>
    </message>
    <message>
        <source>%1 was not opened: the page shows one egg at a time.</source>
        <translation>%1 wurde nicht geöffnet: Die Seite zeigt jeweils nur ein Ei.</translation>
    </message>
    <message>
        <source>it was moved, changed or removed after it was chosen, or it is not open to you.</source>
        <translation>Es wurde nach der Auswahl verschoben, geändert oder entfernt, oder es ist für dich nicht zugänglich.</translation>
    </message>
    <message>
        <source>This browser did not keep the page&apos;s files, so it will not work offline: its storage may be full, or the site may be changing. Reload the page later to try again.</source>
        <translation>Dieser Browser hat die Dateien der Seite nicht aufbewahrt, daher funktioniert sie nicht offline: Sein Speicher ist vielleicht voll, oder die Website wird gerade geändert. Lade die Seite später neu, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>the page&apos;s files did not all arrive; reload the page</source>
        <translation>die Dateien der Seite sind nicht alle angekommen; lade die Seite neu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>The egg was not unpacked: nothing in &quot;%1&quot; was changed.</source>
        <translation>Das Ei wurde nicht entpackt: In „%1“ wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>WorkWithProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Writing the egg...</source>
        <translation>Das Ei wird geschrieben...</translation>
    </message>
    <message>
        <source>Unpacking the egg...</source>
        <translation>Das Ei wird entpackt...</translation>
    </message>
</context>
<context>
    <name>WriteFailures</name>
    <message>
        <source>; &quot;%1&quot; is already in place</source>
        <translation>; „%1“ ist schon an seinem Platz</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be replaced: %2</source>
        <translation>Die Datei „%1“ lässt sich nicht ersetzen: %2</translation>
    </message>
    <message>
        <source>Unable to create the file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>Unable to write the file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Unable to put the file &quot;%1&quot; in place: %2</source>
        <translation>Die Datei „%1“ lässt sich nicht an ihren Platz bringen: %2</translation>
    </message>
    <message>
        <source>Unable to finish the egg file &quot;%1&quot;: %2</source>
        <translation>Die Eidatei „%1“ lässt sich nicht fertigstellen: %2</translation>
    </message>
    <message>
        <source>Unable to copy the genetics file &quot;%1&quot; into the egg file &quot;%2&quot;: %3</source>
        <translation>Die Genetikdatei „%1“ lässt sich nicht in die Eidatei „%2“ kopieren: %3</translation>
    </message>
    <message>
        <source>Unable to read the genetics file &quot;%1&quot;: %2</source>
        <translation>Die Genetikdatei „%1“ lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>The genetics file &quot;%1&quot; is too large for an egg (4 GiB or more)</source>
        <translation>Die Genetikdatei „%1“ ist zu groß für ein Ei (4 GiB oder mehr)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; became shorter while it was read</source>
        <translation>Die Datei „%1“ wurde kürzer, während sie gelesen wurde</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is in place, but the system did not confirm that it is safely on disk: %2</source>
        <translation>Die Datei „%1“ ist an ihrem Platz, aber das System hat nicht bestätigt, dass sie sicher auf dem Datenträger ist: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be removed: %2</source>
        <translation>Die Datei „%1“ ließ sich nicht entfernen: %2</translation>
    </message>
    <message>
        <source>Unable to look up the file &quot;%1&quot;: %2</source>
        <translation>Der Name der Datei „%1“ lässt sich nicht auflösen: %2</translation>
    </message>
    <message>
        <source>Unable to remove the file &quot;%1&quot; of an earlier egg: %2</source>
        <translation>Die Datei „%1“ eines früheren Eis lässt sich nicht entfernen: %2</translation>
    </message>
</context>
<context>
    <name>hatchlex::DescriptionMemo</name>
    <message>
        <source>The game cannot show these, so the egg keeps &apos;?&apos; in their place: %1</source>
        <translation>Das Spiel kann diese Zeichen nicht zeigen, darum steht im Ei an ihrer Stelle „?“: %1</translation>
    </message>
</context>
<context>
    <name>hatchlex::EasterEggWindow</name>
    <message>
        <source>Ovarox Easter Egg</source>
        <translation>Ovarox-Osterei</translation>
    </message>
    <message>
        <source>Hi! I&apos;m the Vivlings Community Mommy. Hatch loads of eggs and win a prize!!! (Well, not really!)</source>
        <translation>Hallo! Ich bin die Mama der Vivlings. Brüte viele Eier aus und gewinne einen Preis!!! (Na ja, eher nicht!)</translation>
    </message>
    <message>
        <source>::sigh:: Go _AWAY_ Pimmet!!!!!!</source>
        <translation>::seufz:: Hau _AB_, Pimmet!!!!!!</translation>
    </message>
</context>
<context>
    <name>hatchlex::EggViewer</name>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Unbekannt (%1)</translation>
    </message>
    <message>
        <source>None of the 17: the egg stores picture number %1, where they are stored as 0 to 16</source>
        <translation>Keines der 17: Das Ei speichert die Bildnummer %1, gespeichert werden sie als 0 bis 16</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1 KiB (%2 bytes)</source>
        <translation>%1 KiB (%2 Bytes)</translation>
    </message>
    <message>
        <source>%1 MiB (%2 bytes)</source>
        <translation>%1 MiB (%2 Bytes)</translation>
    </message>
    <message>
        <source>%1 GiB (%2 bytes)</source>
        <translation>%1 GiB (%2 Bytes)</translation>
    </message>
    <message>
        <source>Gender %1 is none of random (0), male (1), female (2).</source>
        <translation>Geschlecht %1 ist keines von zufällig (0), männlich (1), weiblich (2).</translation>
    </message>
    <message>
        <source>Egg picture %1 is past the last one (16).</source>
        <translation>Eibild %1 liegt hinter dem letzten (16).</translation>
    </message>
    <message>
        <source>The description of %1 is longer than the window writes (%2).</source>
        <translation>Die Beschreibung mit %1 ist länger, als das Fenster schreibt (%2).</translation>
    </message>
    <message>
        <source>The mother&apos;s genetics do not start with &quot;dna2&quot;.</source>
        <translation>Die Genetik der Mutter beginnt nicht mit „dna2“.</translation>
    </message>
    <message>
        <source>The father&apos;s genetics do not start with &quot;dna2&quot;.</source>
        <translation>Die Genetik des Vaters beginnt nicht mit „dna2“.</translation>
    </message>
    <message>
        <source>The father&apos;s name is empty, so the game may not see the father.</source>
        <translation>Der Name des Vaters ist leer; das Spiel erkennt den Vater womöglich nicht.</translation>
    </message>
    <message>
        <source>The egg is whole, as Hatchlex makes eggs.</source>
        <translation>Das Ei ist vollständig, so wie Hatchlex Eier macht.</translation>
    </message>
    <message>
        <source>The egg can be read, but it is not as Hatchlex makes eggs; the game may still take it:</source>
        <translation>Das Ei ist lesbar, aber nicht so, wie Hatchlex Eier macht; das Spiel nimmt es vielleicht trotzdem an:</translation>
    </message>
    <message>
        <source>%1 - Vivlings 2 egg</source>
        <translation>%1 - Vivlings-2-Ei</translation>
    </message>
    <message>
        <source>Egg picture</source>
        <translation>Eibild</translation>
    </message>
    <message>
        <source>Reading the egg…</source>
        <translation>Das Ei wird gelesen…</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Bild:</translation>
    </message>
    <message>
        <source>&amp;Gender:</source>
        <translation>&amp;Geschlecht:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>Be&amp;schreibung:</translation>
    </message>
    <message>
        <source>&amp;Mother:</source>
        <translation>&amp;Mutter:</translation>
    </message>
    <message>
        <source>F&amp;ather:</source>
        <translation>&amp;Vater:</translation>
    </message>
    <message>
        <source>&amp;Unpack…</source>
        <translation>&amp;Entpacken…</translation>
    </message>
    <message>
        <source>Write the egg&apos;s genetics files into a folder</source>
        <translation>Die Genetikdateien des Eis in einen Ordner schreiben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Unpack the genetics into</source>
        <translation>Genetik entpacken nach</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no description</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no father</comment>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Bytes 6 to 13, which eggs keep empty, are not empty.</source>
        <translation>Die Bytes 6 bis 13, die in Eiern leer bleiben, sind nicht leer.</translation>
    </message>
    <message>
        <source>&amp;Condition:</source>
        <translation>&amp;Zustand:</translation>
    </message>
    <message>
        <source>It is not a Vivlings 2 egg: it does not start with &quot;eggf&quot;.</source>
        <translation>Das ist kein Vivlings-2-Ei: Es beginnt nicht mit „eggf“.</translation>
    </message>
    <message>
        <source>The egg is damaged: its head is cut short; the file has %1, an egg&apos;s head takes 26 bytes.</source>
        <translation>Das Ei ist beschädigt: Sein Kopf ist abgeschnitten; die Datei hat %1, der Kopf eines Eis braucht 26 Bytes.</translation>
    </message>
    <message>
        <source>The egg is damaged: its description of %1 runs past the end of the file.</source>
        <translation>Das Ei ist beschädigt: Seine Beschreibung mit %1 reicht über das Ende der Datei hinaus.</translation>
    </message>
    <message>
        <source>The egg is damaged: its description of %1 is longer than any egg&apos;s (1 MiB at most).</source>
        <translation>Das Ei ist beschädigt: Seine Beschreibung mit %1 ist länger als die jedes Eis (höchstens 1 MiB).</translation>
    </message>
    <message>
        <source>The egg is damaged: it ends before the size of the mother&apos;s genetics.</source>
        <translation>Das Ei ist beschädigt: Es endet vor der Größe der Genetik der Mutter.</translation>
    </message>
    <message>
        <source>The egg is damaged: the mother&apos;s genetics of %1 run past the end of the file.</source>
        <translation>Das Ei ist beschädigt: Die Genetik der Mutter mit %1 reicht über das Ende der Datei hinaus.</translation>
    </message>
    <message>
        <source>The egg is damaged: it names a father but holds no father&apos;s genetics.</source>
        <translation>Das Ei ist beschädigt: Es nennt einen Vater, enthält aber keine Genetik des Vaters.</translation>
    </message>
    <message>
        <source>The egg is damaged: it ends inside the size of the father&apos;s genetics.</source>
        <translation>Das Ei ist beschädigt: Es endet innerhalb der Größe der Genetik des Vaters.</translation>
    </message>
    <message>
        <source>The egg is damaged: the father&apos;s genetics of %1 run past the end of the file.</source>
        <translation>Das Ei ist beschädigt: Die Genetik des Vaters mit %1 reicht über das Ende der Datei hinaus.</translation>
    </message>
    <message>
        <source>The egg is damaged: %1 after the mother&apos;s genetics belong to no field.</source>
        <translation>Das Ei ist beschädigt: %1 nach der Genetik der Mutter gehören zu keinem Feld.</translation>
    </message>
    <message>
        <source>The egg is damaged: %1 after the father&apos;s genetics belong to no field.</source>
        <translation>Das Ei ist beschädigt: %1 nach der Genetik des Vaters gehören zu keinem Feld.</translation>
    </message>
    <message>
        <source>The egg cannot be read: %1</source>
        <translation>Das Ei lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>The egg changed after it was shown; it is shown again as it is now.</source>
        <translation>Das Ei hat sich geändert, seit es angezeigt wurde; es wird nun so angezeigt, wie es jetzt ist.</translation>
    </message>
    <message>
        <source>%1; its file&apos;s name begins &quot;%2&quot;</source>
        <comment>mother</comment>
        <translation>%1; der Name ihrer Datei beginnt mit „%2“</translation>
    </message>
    <message>
        <source>%1; its file&apos;s name begins &quot;%2&quot;</source>
        <comment>father</comment>
        <translation>%1; der Name seiner Datei beginnt mit „%2“</translation>
    </message>
    <message>
        <source>The egg cannot be read: it changed while it was read.</source>
        <translation>Das Ei lässt sich nicht lesen: Es wurde geändert, während es gelesen wurde.</translation>
    </message>
    <message>
        <source>Another unpack into the folder &quot;%1&quot; is under way.</source>
        <translation>In den Ordner „%1“ wird gerade schon entpackt.</translation>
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
        <translation>Eibild</translation>
    </message>
    <message>
        <source>Egg Description</source>
        <translation>Beschreibung des Eis</translation>
    </message>
    <message>
        <source>Egg Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Genetics Data</source>
        <translation>Genetikdaten</translation>
    </message>
    <message>
        <source>Mother File:</source>
        <translation>Mutter:</translation>
    </message>
    <message>
        <source>Open a mother genetics file (Ctrl+O, or F4 in the field)</source>
        <translation>Genetikdatei der Mutter öffnen (Strg+O oder F4 im Feld)</translation>
    </message>
    <message>
        <source>Open mother file</source>
        <translation>Mutterdatei öffnen</translation>
    </message>
    <message>
        <source>Open a father genetics file (F4 in the field)</source>
        <translation>Genetikdatei des Vaters öffnen (F4 im Feld)</translation>
    </message>
    <message>
        <source>Open father file</source>
        <translation>Vaterdatei öffnen</translation>
    </message>
    <message>
        <source>Father file:</source>
        <translation>Vater:</translation>
    </message>
    <message>
        <source>Gender of creature</source>
        <translation>Geschlecht des Wesens</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männl.</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weibl.</translation>
    </message>
    <message>
        <source>Make Egg</source>
        <translation>Ei erstellen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Up and Down choose the next or previous egg picture</source>
        <translation>Pfeil hoch und runter wählen das nächste oder vorige Eibild</translation>
    </message>
</context>
</TS>
