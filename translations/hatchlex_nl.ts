<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>EggPictures</name>
    <message>
        <source>%1 of %2, %3</source>
        <extracomment>An egg picture&apos;s place among the pictures, then what it shows.</extracomment>
        <translation>%1 van %2, %3</translation>
    </message>
    <message>
        <source>pale green-white egg with faint blue speckles</source>
        <translation>bleek groenwit ei met vage blauwe spikkels</translation>
    </message>
    <message>
        <source>sand-coloured egg with fine speckles</source>
        <translation>zandkleurig ei met fijne spikkels</translation>
    </message>
    <message>
        <source>glossy golden-yellow egg</source>
        <translation>glanzend goudgeel ei</translation>
    </message>
    <message>
        <source>dark blue egg with a pale mottled top</source>
        <translation>donkerblauw ei met een lichte, gevlekte top</translation>
    </message>
    <message>
        <source>cream egg with dark grey blotches</source>
        <translation>crèmekleurig ei met donkergrijze vlekken</translation>
    </message>
    <message>
        <source>orange and yellow egg speckled with purple</source>
        <translation>oranje-geel ei met paarse spikkels</translation>
    </message>
    <message>
        <source>cream egg with red spots</source>
        <translation>crèmekleurig ei met rode stippen</translation>
    </message>
    <message>
        <source>dark teal egg with ring-like bands</source>
        <translation>donker blauwgroen ei met ringvormige banden</translation>
    </message>
    <message>
        <source>deep blue egg with white crackle marbling</source>
        <translation>diepblauw ei met witte craquelé-marmering</translation>
    </message>
    <message>
        <source>plain grey-brown egg</source>
        <translation>effen grijsbruin ei</translation>
    </message>
    <message>
        <source>black and cream chequered egg</source>
        <translation>zwart-crème geblokt ei</translation>
    </message>
    <message>
        <source>light blue egg with a bright highlight</source>
        <translation>lichtblauw ei met een heldere glans</translation>
    </message>
    <message>
        <source>pale green marbled egg</source>
        <translation>lichtgroen gemarmerd ei</translation>
    </message>
    <message>
        <source>mottled green egg</source>
        <translation>groen gevlekt ei</translation>
    </message>
    <message>
        <source>pale lilac egg with mauve spots</source>
        <translation>lichtlila ei met mauve stippen</translation>
    </message>
    <message>
        <source>red egg with yellow streaks</source>
        <translation>rood ei met gele strepen</translation>
    </message>
    <message>
        <source>blue egg paling to white at the top</source>
        <translation>blauw ei dat naar de top toe wit verbleekt</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>It is not a regular file</source>
        <translation>Het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>Names ending in &quot;%1&quot; and eight letters or digits are kept for files still being written</source>
        <translation>Namen die eindigen op “%1” en acht letters of cijfers zijn voorbehouden aan bestanden die nog worden geschreven</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Genetics Files (*.gen)</source>
        <translation>Genetische bestanden (*.gen)</translation>
    </message>
    <message>
        <source>Vivlings 2 Egg Files (*.egg)</source>
        <translation>Vivlings 2-eieren (*.egg)</translation>
    </message>
    <message>
        <source>Save Egg As</source>
        <translation>Ei opslaan als</translation>
    </message>
</context>
<context>
    <name>FileTypeNames</name>
    <message>
        <source>Vivlings 2 genetics file</source>
        <translation>Genetisch bestand van Vivlings 2</translation>
    </message>
    <message>
        <source>Vivlings 2 egg</source>
        <translation>Ei van Vivlings 2</translation>
    </message>
</context>
<context>
    <name>FolderDialog</name>
    <message>
        <source>Choose one folder: &quot;%1&quot; names more than one.</source>
        <translation>Kies één map: “%1” noemt er meer dan één.</translation>
    </message>
</context>
<context>
    <name>MakeEggReadiness</name>
    <message>
        <source>Choose a mother genetics file.</source>
        <translation>Kies een genetisch bestand voor de moeder.</translation>
    </message>
    <message>
        <source>Checking the mother file…</source>
        <translation>Het bestand van de moeder wordt gecontroleerd…</translation>
    </message>
    <message>
        <source>The mother file is too large for an egg (4 GiB or more).</source>
        <translation>Het bestand van de moeder is te groot voor een ei (4 GiB of meer).</translation>
    </message>
    <message>
        <source>The mother file is not a Vivlings 2 genetics file: it does not start with &quot;dna2&quot;.</source>
        <translation>Het bestand van de moeder is geen genetisch bestand van Vivlings 2: het begint niet met “dna2”.</translation>
    </message>
    <message>
        <source>The mother file cannot be read: it is not there, not a file, or not open to you.</source>
        <translation>Het bestand van de moeder kan niet worden gelezen: het bestaat niet, is geen bestand of je hebt er geen toegang toe.</translation>
    </message>
    <message>
        <source>Choose a father genetics file, or untick Father file.</source>
        <translation>Kies een genetisch bestand voor de vader of vink ‘Vader’ uit.</translation>
    </message>
    <message>
        <source>Checking the father file…</source>
        <translation>Het bestand van de vader wordt gecontroleerd…</translation>
    </message>
    <message>
        <source>The father file is too large for an egg (4 GiB or more).</source>
        <translation>Het bestand van de vader is te groot voor een ei (4 GiB of meer).</translation>
    </message>
    <message>
        <source>The father file is not a Vivlings 2 genetics file: it does not start with &quot;dna2&quot;.</source>
        <translation>Het bestand van de vader is geen genetisch bestand van Vivlings 2: het begint niet met “dna2”.</translation>
    </message>
    <message>
        <source>The father file cannot be read: it is not there, not a file, or not open to you.</source>
        <translation>Het bestand van de vader kan niet worden gelezen: het bestaat niet, is geen bestand of je hebt er geen toegang toe.</translation>
    </message>
    <message>
        <source>The page is still loading…</source>
        <translation>De pagina wordt nog geladen…</translation>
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
        <translation>[Geen]</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file&apos;s name, then why it could not be used, as the system says it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: it does not start with &quot;dna2&quot;</source>
        <translation>%1: begint niet met “dna2”</translation>
    </message>
    <message>
        <source>Failed to handle GEN properly.</source>
        <translation>Het GEN-bestand kon niet goed worden verwerkt.</translation>
    </message>
    <message>
        <source>Unable to create Egg File in that location</source>
        <translation>Het eibestand kan op die plek niet worden gemaakt</translation>
    </message>
    <message>
        <source>Unable to open Mother File - Egg File Creation Aborted</source>
        <translation>Het bestand van de moeder kan niet worden geopend – het eibestand wordt niet gemaakt</translation>
    </message>
    <message>
        <source>Unable to open Father File - Egg File Creation Aborted</source>
        <translation>Het bestand van de vader kan niet worden geopend – het eibestand wordt niet gemaakt</translation>
    </message>
    <message>
        <source>Unable to create Egg File over one of its own genetics files</source>
        <translation>Het eibestand kan niet over een van zijn eigen genetische bestanden worden geschreven</translation>
    </message>
    <message>
        <source>Egg File Created. <byte value="xd"/>
Do you want to quit?</source>
        <translation>Eibestand gemaakt. <byte value="xd"/>
Wil je afsluiten?</translation>
    </message>
    <message>
        <source>Unable to use file %1 it is not a .gen file</source>
        <translation>Het bestand %1 kan niet worden gebruikt: het is geen .gen-bestand</translation>
    </message>
    <message>
        <source>Unable to use file %1 it is not a Vivlings 2 .gen file</source>
        <translation>Het bestand %1 kan niet worden gebruikt: het is geen .gen-bestand van Vivlings 2</translation>
    </message>
    <message>
        <source>Unable to use file %1 its name is not UTF-8 text; please rename the file and try again</source>
        <translation>Het bestand %1 kan niet worden gebruikt: de naam is geen UTF-8-tekst; geef het bestand een andere naam en probeer het opnieuw</translation>
    </message>
    <message>
        <source>Please drop your genetics file in the vicinity of one or other of the file boxes.</source>
        <translation>Laat je genetische bestand los in de buurt van een van de twee bestandsvakken.</translation>
    </message>
    <message>
        <source>Sorry, you may only drop upto two GEN files at any one time. Only the following files will be used: <byte value="xd"/>
Mother: %1<byte value="xd"/>
Father: %2</source>
        <translation>Sorry, je kunt maximaal twee GEN-bestanden tegelijk loslaten. Alleen deze bestanden worden gebruikt: <byte value="xd"/>
Moeder: %1<byte value="xd"/>
Vader: %2</translation>
    </message>
    <message>
        <source>Unable to open the file</source>
        <translation>Het bestand kan niet worden geopend</translation>
    </message>
    <message>
        <source>Unable to use the file</source>
        <translation>Het bestand kan niet worden gebruikt</translation>
    </message>
    <message>
        <source>%1: it is neither a Vivlings 2 egg nor a genetics file</source>
        <translation>%1: het is geen ei van Vivlings 2 en ook geen genetisch bestand</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already holds a mother.gen or father.gen.<byte value="xd"/>
Replace them with this egg&apos;s genetics?</source>
        <translation>De map “%1” bevat al een mother.gen of father.gen.<byte value="xd"/>
Vervangen door de genetica van dit ei?</translation>
    </message>
    <message>
        <source>The egg&apos;s genetics are in &quot;%1&quot;: mother.gen and father.gen.</source>
        <translation>De genetica van het ei staat in “%1”: mother.gen en father.gen.</translation>
    </message>
    <message>
        <source>The egg&apos;s genetics are in &quot;%1&quot;: mother.gen.</source>
        <translation>De genetica van het ei staat in “%1”: mother.gen.</translation>
    </message>
    <message>
        <source>Unable to unpack the egg; nothing was unpacked.</source>
        <translation>Het ei kan niet worden uitgepakt; er is niets uitgepakt.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.
Choose a folder that exists, or make one with the New Folder button.</source>
        <translation>De map %1 bestaat niet.
Kies een bestaande map of maak er een met de knop ‘Nieuwe map’.</translation>
    </message>
    <message>
        <source>Done, with a warning:</source>
        <translation>Klaar, met een waarschuwing:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds the genetics of an unpack that was cut short, which may not belong together.<byte value="xd"/>
Replace them with this egg&apos;s genetics?</source>
        <translation>De map “%1” bevat de genetica van een onderbroken uitpakken, die misschien niet bij elkaar hoort.<byte value="xd"/>
Vervangen door de genetica van dit ei?</translation>
    </message>
    <message>
        <source>Vivlings2 Hatchlex</source>
        <extracomment>The program&apos;s name, as the task bar and message captions show it.</extracomment>
        <translation>Vivlings2 Hatchlex</translation>
    </message>
    <message>
        <source>That is not a Vivlings2 Genetics File</source>
        <translation>Dit is geen genetisch bestand van Vivlings 2</translation>
    </message>
    <message>
        <source>Only two genetics files can be used at any one time. Only the following files will be used: <byte value="xd"/>
Mother: %1<byte value="xd"/>
Father: %2</source>
        <translation>Er kunnen maximaal twee genetische bestanden tegelijk worden gebruikt. Alleen deze bestanden worden gebruikt: <byte value="xd"/>
Moeder: %1<byte value="xd"/>
Vader: %2</translation>
    </message>
</context>
<context>
    <name>OpenButton</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 van %2 tekens</translation>
    </message>
    <message>
        <source>The egg is saved as %1.</source>
        <translation>Het ei is opgeslagen als %1.</translation>
    </message>
    <message>
        <source>Everything happens in this browser: your files are never uploaded.</source>
        <translation>Alles gebeurt in deze browser: je bestanden worden nooit geüpload.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Make an egg</source>
        <translation>Een ei maken</translation>
    </message>
    <message>
        <source>You can also drop a genetics file on its field.</source>
        <translation>Je kunt een genetisch bestand ook op het veld ervan slepen.</translation>
    </message>
    <message>
        <source>Egg file name</source>
        <translation>Naam van het eibestand</translation>
    </message>
    <message>
        <source>Look into an egg</source>
        <translation>In een ei kijken</translation>
    </message>
    <message>
        <source>Egg file</source>
        <translation>Eibestand</translation>
    </message>
    <message>
        <source>Hatchlex: make and look into Vivlings 2 eggs</source>
        <translation>Hatchlex: Vivlings 2-eieren maken en erin kijken</translation>
    </message>
    <message>
        <source>%1 was not saved: a file it is made from was moved, changed or removed after it was chosen. Nothing was written.</source>
        <translation>%1 is niet opgeslagen: een bestand waaruit het wordt gemaakt, is verplaatst, gewijzigd of verwijderd nadat het was gekozen. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>%1 was not saved: there is no room for it. Nothing was written.</source>
        <translation>%1 is niet opgeslagen: er is geen ruimte voor. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>%1 was not saved: the browser may not write there. Nothing was written.</source>
        <translation>%1 is niet opgeslagen: de browser mag daar niet schrijven. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>%1 was not saved: the browser could not write it. Nothing was written.</source>
        <translation>%1 is niet opgeslagen: de browser kon het niet schrijven. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>This browser cannot run Hatchlex: it lacks WebAssembly or workers, or the page&apos;s files did not all arrive. Reload the page, or try a newer browser.</source>
        <translation>Deze browser kan Hatchlex niet uitvoeren: WebAssembly of workers ontbreken, of niet alle bestanden van de pagina zijn aangekomen. Laad de pagina opnieuw of probeer een nieuwere browser.</translation>
    </message>
    <message>
        <source>The rest of the text did not fit: an egg&apos;s description holds %1 characters.</source>
        <translation>De rest van de tekst paste niet: de beschrijving van een ei bevat %1 tekens.</translation>
    </message>
    <message>
        <source>Your browser is saving %1 in its downloads.</source>
        <translation>Je browser slaat %1 op bij zijn downloads.</translation>
    </message>
    <message>
        <source>Your browser is saving %1 in its downloads. It reads the genetics files as it saves: keep them unchanged until it is done.</source>
        <translation>Je browser slaat %1 op bij zijn downloads. Hij leest de genetische bestanden tijdens het opslaan: laat ze ongewijzigd tot hij klaar is.</translation>
    </message>
    <message>
        <source>The egg was not made: %1</source>
        <translation>Het ei is niet gemaakt: %1</translation>
    </message>
    <message>
        <source>%1 more characters are not shown.</source>
        <translation>Nog %1 tekens worden niet getoond.</translation>
    </message>
    <message>
        <source>The words of that language did not arrive; the page speaks as before. Reload the page to try again.</source>
        <translation>De teksten van die taal zijn niet aangekomen; de pagina spreekt zoals eerst. Laad de pagina opnieuw om het nog eens te proberen.</translation>
    </message>
    <message>
        <source>%1 was not saved, so the genetics in &quot;%2&quot; may not belong together: unpack the egg again.</source>
        <translation>%1 is niet opgeslagen, dus de genetische bestanden in ‘%2’ horen misschien niet bij elkaar: pak het ei opnieuw uit.</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>er is niet genoeg geheugen</translation>
    </message>
    <message>
        <source>the page&apos;s egg logic stopped working; reload the page</source>
        <translation>de eierlogica van de pagina werkt niet meer; laad de pagina opnieuw</translation>
    </message>
    <message>
        <source>This browser does not let the page keep its files, so it will not work offline.</source>
        <translation>Deze browser laat de pagina haar bestanden niet bewaren, dus ze werkt niet offline.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>this language&apos;s own name</comment>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Your browser is saving %1 in its downloads. Press Unpack again for %2: a browser takes one file a click.</source>
        <translation>Je browser slaat %1 op bij zijn downloads. Klik nog eens op Uitpakken voor %2: een browser neemt één bestand per klik.</translation>
    </message>
    <message>
        <source>The page&apos;s files did not all arrive: reload the page.</source>
        <translation>Niet alle bestanden van de pagina zijn aangekomen: laad de pagina opnieuw.</translation>
    </message>
    <message>
        <source>%1: it is a folder, not a file</source>
        <translation>%1: het is een map, geen bestand</translation>
    </message>
    <message>
        <source>The egg was not unpacked: a folder named %1 is in the way. Nothing was written.</source>
        <translation>Het ei is niet uitgepakt: een map met de naam %1 staat in de weg. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>The egg was not unpacked: %1 is in the way and cannot be removed. Nothing was written.</source>
        <translation>Het ei is niet uitgepakt: %1 staat in de weg en kan niet worden verwijderd. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>And %1 more.</source>
        <translation>En nog %1.</translation>
    </message>
    <message>
        <source>%1 was not opened: the page shows one egg at a time.</source>
        <translation>%1 is niet geopend: de pagina toont één ei tegelijk.</translation>
    </message>
    <message>
        <source>it was moved, changed or removed after it was chosen, or it is not open to you.</source>
        <translation>het is verplaatst, gewijzigd of verwijderd nadat het was gekozen, of het is niet voor jou toegankelijk.</translation>
    </message>
    <message>
        <source>This browser did not keep the page&apos;s files, so it will not work offline: its storage may be full, or the site may be changing. Reload the page later to try again.</source>
        <translation>Deze browser heeft de bestanden van de pagina niet bewaard, dus ze werkt niet offline: misschien is de opslag vol, of wordt de site net gewijzigd. Laad de pagina later opnieuw om het nog eens te proberen.</translation>
    </message>
    <message>
        <source>the page&apos;s files did not all arrive; reload the page</source>
        <translation>niet alle bestanden van de pagina zijn aangekomen; laad de pagina opnieuw</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>The egg was not unpacked: nothing in &quot;%1&quot; was changed.</source>
        <translation>Het ei is niet uitgepakt: in “%1” is niets veranderd.</translation>
    </message>
</context>
<context>
    <name>WorkWithProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Writing the egg...</source>
        <translation>Het ei wordt geschreven...</translation>
    </message>
    <message>
        <source>Unpacking the egg...</source>
        <translation>Het ei wordt uitgepakt...</translation>
    </message>
</context>
<context>
    <name>WriteFailures</name>
    <message>
        <source>; &quot;%1&quot; is already in place</source>
        <translation>; “%1” staat al op zijn plaats</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be replaced: %2</source>
        <translation>Het bestand “%1” kan niet worden vervangen: %2</translation>
    </message>
    <message>
        <source>Unable to create the file &quot;%1&quot;: %2</source>
        <translation>Het bestand “%1” kan niet worden gemaakt: %2</translation>
    </message>
    <message>
        <source>Unable to write the file &quot;%1&quot;: %2</source>
        <translation>Het bestand “%1” kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Unable to put the file &quot;%1&quot; in place: %2</source>
        <translation>Het bestand “%1” kan niet op zijn plaats worden gezet: %2</translation>
    </message>
    <message>
        <source>Unable to finish the egg file &quot;%1&quot;: %2</source>
        <translation>Het eibestand “%1” kan niet worden afgerond: %2</translation>
    </message>
    <message>
        <source>Unable to copy the genetics file &quot;%1&quot; into the egg file &quot;%2&quot;: %3</source>
        <translation>Het genetische bestand “%1” kan niet naar het eibestand “%2” worden gekopieerd: %3</translation>
    </message>
    <message>
        <source>Unable to read the genetics file &quot;%1&quot;: %2</source>
        <translation>Het genetische bestand “%1” kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The genetics file &quot;%1&quot; is too large for an egg (4 GiB or more)</source>
        <translation>Het genetische bestand “%1” is te groot voor een ei (4 GiB of meer)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; became shorter while it was read</source>
        <translation>Het bestand “%1” werd korter terwijl het werd gelezen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is in place, but the system did not confirm that it is safely on disk: %2</source>
        <translation>Het bestand “%1” staat op zijn plaats, maar het systeem heeft niet bevestigd dat het veilig op schijf staat: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be removed: %2</source>
        <translation>Het bestand “%1” kon niet worden verwijderd: %2</translation>
    </message>
    <message>
        <source>Unable to look up the file &quot;%1&quot;: %2</source>
        <translation>De naam van het bestand “%1” kan niet worden opgezocht: %2</translation>
    </message>
    <message>
        <source>Unable to remove the file &quot;%1&quot; of an earlier egg: %2</source>
        <translation>Het bestand “%1” van een eerder ei kan niet worden verwijderd: %2</translation>
    </message>
</context>
<context>
    <name>hatchlex::DescriptionMemo</name>
    <message>
        <source>The game cannot show these, so the egg keeps &apos;?&apos; in their place: %1</source>
        <translation>Het spel kan deze tekens niet tonen, dus staat er in het ei “?” op hun plaats: %1</translation>
    </message>
</context>
<context>
    <name>hatchlex::EasterEggWindow</name>
    <message>
        <source>Ovarox Easter Egg</source>
        <translation>Ovarox-paasei</translation>
    </message>
    <message>
        <source>Hi! I&apos;m the Vivlings Community Mommy. Hatch loads of eggs and win a prize!!! (Well, not really!)</source>
        <translation>Hoi! Ik ben de Mama van de Vivlings. Broed heel veel eieren uit en win een prijs!!! (Nou ja, niet echt!)</translation>
    </message>
    <message>
        <source>::sigh:: Go _AWAY_ Pimmet!!!!!!</source>
        <translation>::zucht:: Ga _WEG_, Pimmet!!!!!!</translation>
    </message>
</context>
<context>
    <name>hatchlex::EggViewer</name>
    <message>
        <source>Random</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Mannetje</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Vrouwtje</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Onbekend (%1)</translation>
    </message>
    <message>
        <source>None of the 17: the egg stores picture number %1, where they are stored as 0 to 16</source>
        <translation>Geen van de 17: het ei bewaart afbeelding nummer %1, terwijl ze als 0 tot en met 16 worden bewaard</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 KiB (%2 bytes)</source>
        <translation>%1 KiB (%2 bytes)</translation>
    </message>
    <message>
        <source>%1 MiB (%2 bytes)</source>
        <translation>%1 MiB (%2 bytes)</translation>
    </message>
    <message>
        <source>%1 GiB (%2 bytes)</source>
        <translation>%1 GiB (%2 bytes)</translation>
    </message>
    <message>
        <source>Gender %1 is none of random (0), male (1), female (2).</source>
        <translation>Geslacht %1 is geen van willekeurig (0), mannetje (1), vrouwtje (2).</translation>
    </message>
    <message>
        <source>Egg picture %1 is past the last one (16).</source>
        <translation>Eiafbeelding %1 ligt voorbij de laatste (16).</translation>
    </message>
    <message>
        <source>The description of %1 is longer than the window writes (%2).</source>
        <translation>De beschrijving van %1 is langer dan het venster schrijft (%2).</translation>
    </message>
    <message>
        <source>The mother&apos;s genetics do not start with &quot;dna2&quot;.</source>
        <translation>De genetica van de moeder begint niet met “dna2”.</translation>
    </message>
    <message>
        <source>The father&apos;s genetics do not start with &quot;dna2&quot;.</source>
        <translation>De genetica van de vader begint niet met “dna2”.</translation>
    </message>
    <message>
        <source>The father&apos;s name is empty, so the game may not see the father.</source>
        <translation>De naam van de vader is leeg, dus het spel ziet de vader misschien niet.</translation>
    </message>
    <message>
        <source>The egg is whole, as Hatchlex makes eggs.</source>
        <translation>Het ei is compleet, zoals Hatchlex eieren maakt.</translation>
    </message>
    <message>
        <source>The egg can be read, but it is not as Hatchlex makes eggs; the game may still take it:</source>
        <translation>Het ei is leesbaar, maar niet zoals Hatchlex eieren maakt; het spel accepteert het misschien toch:</translation>
    </message>
    <message>
        <source>%1 - Vivlings 2 egg</source>
        <translation>%1 - ei van Vivlings 2</translation>
    </message>
    <message>
        <source>Egg picture</source>
        <translation>Eiafbeelding</translation>
    </message>
    <message>
        <source>Reading the egg…</source>
        <translation>Het ei wordt gelezen…</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Afbeelding:</translation>
    </message>
    <message>
        <source>&amp;Gender:</source>
        <translation>&amp;Geslacht:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Beschrijving:</translation>
    </message>
    <message>
        <source>&amp;Mother:</source>
        <translation>&amp;Moeder:</translation>
    </message>
    <message>
        <source>F&amp;ather:</source>
        <translation>&amp;Vader:</translation>
    </message>
    <message>
        <source>&amp;Unpack…</source>
        <translation>&amp;Uitpakken…</translation>
    </message>
    <message>
        <source>Write the egg&apos;s genetics files into a folder</source>
        <translation>De genetische bestanden van het ei in een map schrijven</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Unpack the genetics into</source>
        <translation>Genetica uitpakken naar</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no description</comment>
        <translation>Geen</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no father</comment>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Bytes 6 to 13, which eggs keep empty, are not empty.</source>
        <translation>De bytes 6 tot en met 13, die eieren leeg laten, zijn niet leeg.</translation>
    </message>
    <message>
        <source>&amp;Condition:</source>
        <translation>&amp;Toestand:</translation>
    </message>
    <message>
        <source>It is not a Vivlings 2 egg: it does not start with &quot;eggf&quot;.</source>
        <translation>Het is geen Vivlings 2-ei: het begint niet met “eggf”.</translation>
    </message>
    <message>
        <source>The egg is damaged: its head is cut short; the file has %1, an egg&apos;s head takes 26 bytes.</source>
        <translation>Het ei is beschadigd: de kop is afgekapt; het bestand heeft %1, de kop van een ei neemt 26 bytes.</translation>
    </message>
    <message>
        <source>The egg is damaged: its description of %1 runs past the end of the file.</source>
        <translation>Het ei is beschadigd: de beschrijving van %1 loopt voorbij het einde van het bestand.</translation>
    </message>
    <message>
        <source>The egg is damaged: its description of %1 is longer than any egg&apos;s (1 MiB at most).</source>
        <translation>Het ei is beschadigd: de beschrijving van %1 is langer dan die van welk ei ook (hoogstens 1 MiB).</translation>
    </message>
    <message>
        <source>The egg is damaged: it ends before the size of the mother&apos;s genetics.</source>
        <translation>Het ei is beschadigd: het eindigt vóór de grootte van de genetica van de moeder.</translation>
    </message>
    <message>
        <source>The egg is damaged: the mother&apos;s genetics of %1 run past the end of the file.</source>
        <translation>Het ei is beschadigd: de genetica van de moeder van %1 loopt voorbij het einde van het bestand.</translation>
    </message>
    <message>
        <source>The egg is damaged: it names a father but holds no father&apos;s genetics.</source>
        <translation>Het ei is beschadigd: het noemt een vader, maar bevat geen genetica van de vader.</translation>
    </message>
    <message>
        <source>The egg is damaged: it ends inside the size of the father&apos;s genetics.</source>
        <translation>Het ei is beschadigd: het eindigt midden in de grootte van de genetica van de vader.</translation>
    </message>
    <message>
        <source>The egg is damaged: the father&apos;s genetics of %1 run past the end of the file.</source>
        <translation>Het ei is beschadigd: de genetica van de vader van %1 loopt voorbij het einde van het bestand.</translation>
    </message>
    <message>
        <source>The egg is damaged: %1 after the mother&apos;s genetics belong to no field.</source>
        <translation>Het ei is beschadigd: %1 na de genetica van de moeder horen bij geen enkel veld.</translation>
    </message>
    <message>
        <source>The egg is damaged: %1 after the father&apos;s genetics belong to no field.</source>
        <translation>Het ei is beschadigd: %1 na de genetica van de vader horen bij geen enkel veld.</translation>
    </message>
    <message>
        <source>The egg cannot be read: %1</source>
        <translation>Het ei kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The egg changed after it was shown; it is shown again as it is now.</source>
        <translation>Het ei is veranderd sinds het werd getoond; het wordt opnieuw getoond zoals het nu is.</translation>
    </message>
    <message>
        <source>%1; its file&apos;s name begins &quot;%2&quot;</source>
        <comment>mother</comment>
        <translation>%1; de naam van het bestand begint met “%2”</translation>
    </message>
    <message>
        <source>%1; its file&apos;s name begins &quot;%2&quot;</source>
        <comment>father</comment>
        <translation>%1; de naam van het bestand begint met “%2”</translation>
    </message>
    <message>
        <source>The egg cannot be read: it changed while it was read.</source>
        <translation>Het ei kan niet worden gelezen: het is gewijzigd terwijl het werd gelezen.</translation>
    </message>
    <message>
        <source>Another unpack into the folder &quot;%1&quot; is under way.</source>
        <translation>Er wordt al iets anders uitgepakt in de map “%1”.</translation>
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
        <translation>Eiafbeelding</translation>
    </message>
    <message>
        <source>Egg Description</source>
        <translation>Beschrijving van het ei</translation>
    </message>
    <message>
        <source>Egg Description:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <source>Genetics Data</source>
        <translation>Genetische gegevens</translation>
    </message>
    <message>
        <source>Mother File:</source>
        <translation>Moeder:</translation>
    </message>
    <message>
        <source>Open a mother genetics file (Ctrl+O, or F4 in the field)</source>
        <translation>Een genetisch bestand voor de moeder openen (Ctrl+O, of F4 in het veld)</translation>
    </message>
    <message>
        <source>Open mother file</source>
        <translation>Bestand van de moeder openen</translation>
    </message>
    <message>
        <source>Open a father genetics file (F4 in the field)</source>
        <translation>Een genetisch bestand voor de vader openen (F4 in het veld)</translation>
    </message>
    <message>
        <source>Open father file</source>
        <translation>Bestand van de vader openen</translation>
    </message>
    <message>
        <source>Father file:</source>
        <translation>Vader:</translation>
    </message>
    <message>
        <source>Gender of creature</source>
        <translation>Geslacht van het wezen</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Toeval</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Vrouw</translation>
    </message>
    <message>
        <source>Make Egg</source>
        <translation>Ei maken</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Up and Down choose the next or previous egg picture</source>
        <translation>Omhoog en Omlaag kiezen de volgende of vorige eiafbeelding</translation>
    </message>
</context>
</TS>
