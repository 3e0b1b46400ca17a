<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>EggPictures</name>
    <message>
        <source>%1 of %2, %3</source>
        <extracomment>An egg picture&apos;s place among the pictures, then what it shows.</extracomment>
        <translation>%1 di %2, %3</translation>
    </message>
    <message>
        <source>pale green-white egg with faint blue speckles</source>
        <translation>uovo bianco verdino con lievi puntini azzurri</translation>
    </message>
    <message>
        <source>sand-coloured egg with fine speckles</source>
        <translation>uovo color sabbia con puntini fini</translation>
    </message>
    <message>
        <source>glossy golden-yellow egg</source>
        <translation>uovo giallo oro lucido</translation>
    </message>
    <message>
        <source>dark blue egg with a pale mottled top</source>
        <translation>uovo blu scuro con la punta chiara e screziata</translation>
    </message>
    <message>
        <source>cream egg with dark grey blotches</source>
        <translation>uovo color crema con chiazze grigio scuro</translation>
    </message>
    <message>
        <source>orange and yellow egg speckled with purple</source>
        <translation>uovo arancione e giallo punteggiato di viola</translation>
    </message>
    <message>
        <source>cream egg with red spots</source>
        <translation>uovo color crema a pois rossi</translation>
    </message>
    <message>
        <source>dark teal egg with ring-like bands</source>
        <translation>uovo verde petrolio scuro con bande ad anello</translation>
    </message>
    <message>
        <source>deep blue egg with white crackle marbling</source>
        <translation>uovo blu intenso con venature bianche craquelé</translation>
    </message>
    <message>
        <source>plain grey-brown egg</source>
        <translation>uovo semplice grigio-bruno</translation>
    </message>
    <message>
        <source>black and cream chequered egg</source>
        <translation>uovo a scacchi nero e crema</translation>
    </message>
    <message>
        <source>light blue egg with a bright highlight</source>
        <translation>uovo azzurro con un riflesso brillante</translation>
    </message>
    <message>
        <source>pale green marbled egg</source>
        <translation>uovo verde pallido marmorizzato</translation>
    </message>
    <message>
        <source>mottled green egg</source>
        <translation>uovo verde chiazzato</translation>
    </message>
    <message>
        <source>pale lilac egg with mauve spots</source>
        <translation>uovo lilla pallido a pois malva</translation>
    </message>
    <message>
        <source>red egg with yellow streaks</source>
        <translation>uovo rosso striato di giallo</translation>
    </message>
    <message>
        <source>blue egg paling to white at the top</source>
        <translation>uovo blu che sfuma nel bianco verso la punta</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>It is not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>Names ending in &quot;%1&quot; and eight letters or digits are kept for files still being written</source>
        <translation>I nomi che finiscono con «%1» e otto lettere o cifre sono riservati ai file ancora in scrittura</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Genetics Files (*.gen)</source>
        <translation>File genetici (*.gen)</translation>
    </message>
    <message>
        <source>Vivlings 2 Egg Files (*.egg)</source>
        <translation>Uova di Vivlings 2 (*.egg)</translation>
    </message>
    <message>
        <source>Save Egg As</source>
        <translation>Salva uovo con nome</translation>
    </message>
</context>
<context>
    <name>FileTypeNames</name>
    <message>
        <source>Vivlings 2 genetics file</source>
        <translation>File genetico di Vivlings 2</translation>
    </message>
    <message>
        <source>Vivlings 2 egg</source>
        <translation>Uovo di Vivlings 2</translation>
    </message>
</context>
<context>
    <name>FolderDialog</name>
    <message>
        <source>Choose one folder: &quot;%1&quot; names more than one.</source>
        <translation>Scegli una sola cartella: «%1» ne indica più di una.</translation>
    </message>
</context>
<context>
    <name>MakeEggReadiness</name>
    <message>
        <source>Choose a mother genetics file.</source>
        <translation>Scegli il file genetico della madre.</translation>
    </message>
    <message>
        <source>Checking the mother file…</source>
        <translation>Controllo del file della madre…</translation>
    </message>
    <message>
        <source>The mother file is too large for an egg (4 GiB or more).</source>
        <translation>Il file della madre è troppo grande per un uovo (4 GiB o più).</translation>
    </message>
    <message>
        <source>The mother file is not a Vivlings 2 genetics file: it does not start with &quot;dna2&quot;.</source>
        <translation>Il file della madre non è un file genetico di Vivlings 2: non inizia con «dna2».</translation>
    </message>
    <message>
        <source>The mother file cannot be read: it is not there, not a file, or not open to you.</source>
        <translation>Impossibile leggere il file della madre: non esiste, non è un file o non hai i permessi per aprirlo.</translation>
    </message>
    <message>
        <source>Choose a father genetics file, or untick Father file.</source>
        <translation>Scegli il file genetico del padre o togli la spunta a «Padre».</translation>
    </message>
    <message>
        <source>Checking the father file…</source>
        <translation>Controllo del file del padre…</translation>
    </message>
    <message>
        <source>The father file is too large for an egg (4 GiB or more).</source>
        <translation>Il file del padre è troppo grande per un uovo (4 GiB o più).</translation>
    </message>
    <message>
        <source>The father file is not a Vivlings 2 genetics file: it does not start with &quot;dna2&quot;.</source>
        <translation>Il file del padre non è un file genetico di Vivlings 2: non inizia con «dna2».</translation>
    </message>
    <message>
        <source>The father file cannot be read: it is not there, not a file, or not open to you.</source>
        <translation>Impossibile leggere il file del padre: non esiste, non è un file o non hai i permessi per aprirlo.</translation>
    </message>
    <message>
        <source>The page is still loading…</source>
        <translation>La pagina si sta ancora caricando…</translation>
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
        <translation>[Nessuno]</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file&apos;s name, then why it could not be used, as the system says it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: it does not start with &quot;dna2&quot;</source>
        <translation>%1: non inizia con «dna2»</translation>
    </message>
    <message>
        <source>Failed to handle GEN properly.</source>
        <translation>Impossibile gestire correttamente il file GEN.</translation>
    </message>
    <message>
        <source>Unable to create Egg File in that location</source>
        <translation>Impossibile creare il file dell’uovo in quella posizione</translation>
    </message>
    <message>
        <source>Unable to open Mother File - Egg File Creation Aborted</source>
        <translation>Impossibile aprire il file della madre: creazione del file dell’uovo annullata</translation>
    </message>
    <message>
        <source>Unable to open Father File - Egg File Creation Aborted</source>
        <translation>Impossibile aprire il file del padre: creazione del file dell’uovo annullata</translation>
    </message>
    <message>
        <source>Unable to create Egg File over one of its own genetics files</source>
        <translation>Impossibile creare il file dell’uovo al posto di uno dei suoi file genetici</translation>
    </message>
    <message>
        <source>Egg File Created. <byte value="xd"/>
Do you want to quit?</source>
        <translation>File dell’uovo creato. <byte value="xd"/>
Vuoi uscire?</translation>
    </message>
    <message>
        <source>Unable to use file %1 it is not a .gen file</source>
        <translation>Impossibile usare il file %1: non è un file .gen</translation>
    </message>
    <message>
        <source>Unable to use file %1 it is not a Vivlings 2 .gen file</source>
        <translation>Impossibile usare il file %1: non è un file .gen di Vivlings 2</translation>
    </message>
    <message>
        <source>Unable to use file %1 its name is not UTF-8 text; please rename the file and try again</source>
        <translation>Impossibile usare il file %1: il suo nome non è testo UTF-8; rinomina il file e riprova</translation>
    </message>
    <message>
        <source>Please drop your genetics file in the vicinity of one or other of the file boxes.</source>
        <translation>Rilascia il tuo file genetico vicino a una delle due campi dei file.</translation>
    </message>
    <message>
        <source>Sorry, you may only drop upto two GEN files at any one time. Only the following files will be used: <byte value="xd"/>
Mother: %1<byte value="xd"/>
Father: %2</source>
        <translation>Spiacenti, puoi rilasciare al massimo due file GEN alla volta. Verranno usati solo questi file: <byte value="xd"/>
Madre: %1<byte value="xd"/>
Padre: %2</translation>
    </message>
    <message>
        <source>Unable to open the file</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>Unable to use the file</source>
        <translation>Impossibile usare il file</translation>
    </message>
    <message>
        <source>%1: it is neither a Vivlings 2 egg nor a genetics file</source>
        <translation>%1: non è né un uovo di Vivlings 2 né un file genetico</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already holds a mother.gen or father.gen.<byte value="xd"/>
Replace them with this egg&apos;s genetics?</source>
        <translation>La cartella «%1» contiene già un mother.gen o un father.gen.<byte value="xd"/>
Sostituirli con la genetica di questo uovo?</translation>
    </message>
    <message>
        <source>The egg&apos;s genetics are in &quot;%1&quot;: mother.gen and father.gen.</source>
        <translation>La genetica dell’uovo è in «%1»: mother.gen e father.gen.</translation>
    </message>
    <message>
        <source>The egg&apos;s genetics are in &quot;%1&quot;: mother.gen.</source>
        <translation>La genetica dell’uovo è in «%1»: mother.gen.</translation>
    </message>
    <message>
        <source>Unable to unpack the egg; nothing was unpacked.</source>
        <translation>Impossibile estrarre l’uovo; non è stato estratto nulla.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.
Choose a folder that exists, or make one with the New Folder button.</source>
        <translation>La cartella %1 non esiste.
Scegli una cartella esistente o creane una con il pulsante «Nuova cartella».</translation>
    </message>
    <message>
        <source>Done, with a warning:</source>
        <translation>Fatto, con un avviso:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds the genetics of an unpack that was cut short, which may not belong together.<byte value="xd"/>
Replace them with this egg&apos;s genetics?</source>
        <translation>La cartella «%1» contiene la genetica di un’estrazione interrotta, che forse non va insieme.<byte value="xd"/>
Sostituirla con la genetica di questo uovo?</translation>
    </message>
    <message>
        <source>Vivlings2 Hatchlex</source>
        <extracomment>The program&apos;s name, as the task bar and message captions show it.</extracomment>
        <translation>Vivlings2 Hatchlex</translation>
    </message>
    <message>
        <source>That is not a Vivlings2 Genetics File</source>
        <translation>Non è un file genetico di Vivlings 2</translation>
    </message>
    <message>
        <source>Only two genetics files can be used at any one time. Only the following files will be used: <byte value="xd"/>
Mother: %1<byte value="xd"/>
Father: %2</source>
        <translation>Si possono usare al massimo due file genetici alla volta. Verranno usati solo questi file: <byte value="xd"/>
Madre: %1<byte value="xd"/>
Padre: %2</translation>
    </message>
</context>
<context>
    <name>OpenButton</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 di %2 caratteri</translation>
    </message>
    <message>
        <source>The egg is saved as %1.</source>
        <translation>L’uovo è stato salvato come %1.</translation>
    </message>
    <message>
        <source>Everything happens in this browser: your files are never uploaded.</source>
        <translation>Tutto avviene in questo browser: i tuoi file non vengono mai caricati.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Make an egg</source>
        <translation>Crea un uovo</translation>
    </message>
    <message>
        <source>You can also drop a genetics file on its field.</source>
        <translation>Puoi anche trascinare un file genetico sul suo campo.</translation>
    </message>
    <message>
        <source>Egg file name</source>
        <translation>Nome del file dell’uovo</translation>
    </message>
    <message>
        <source>Look into an egg</source>
        <translation>Guarda dentro un uovo</translation>
    </message>
    <message>
        <source>Egg file</source>
        <translation>File dell’uovo</translation>
    </message>
    <message>
        <source>Hatchlex: make and look into Vivlings 2 eggs</source>
        <translation>Hatchlex: crea uova di Vivlings 2 e guardaci dentro</translation>
    </message>
    <message>
        <source>%1 was not saved: a file it is made from was moved, changed or removed after it was chosen. Nothing was written.</source>
        <translation>%1 non è stato salvato: un file da cui è fatto è stato spostato, modificato o rimosso dopo la scelta. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>%1 was not saved: there is no room for it. Nothing was written.</source>
        <translation>%1 non è stato salvato: manca lo spazio. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>%1 was not saved: the browser may not write there. Nothing was written.</source>
        <translation>%1 non è stato salvato: il browser non può scrivere lì. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>%1 was not saved: the browser could not write it. Nothing was written.</source>
        <translation>%1 non è stato salvato: il browser non è riuscito a scriverlo. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>This browser cannot run Hatchlex: it lacks WebAssembly or workers, or the page&apos;s files did not all arrive. Reload the page, or try a newer browser.</source>
        <translation>Questo browser non può eseguire Hatchlex: gli mancano WebAssembly o i worker, oppure non sono arrivati tutti i file della pagina. Ricarica la pagina o prova un browser più recente.</translation>
    </message>
    <message>
        <source>The rest of the text did not fit: an egg&apos;s description holds %1 characters.</source>
        <translation>Il resto del testo non ci stava: la descrizione di un uovo contiene %1 caratteri.</translation>
    </message>
    <message>
        <source>Your browser is saving %1 in its downloads.</source>
        <translation>Il browser sta salvando %1 tra i suoi download.</translation>
    </message>
    <message>
        <source>Your browser is saving %1 in its downloads. It reads the genetics files as it saves: keep them unchanged until it is done.</source>
        <translation>Il browser sta salvando %1 tra i suoi download. Legge i file genetici mentre salva: non modificarli finché non ha finito.</translation>
    </message>
    <message>
        <source>The egg was not made: %1</source>
        <translation>L&apos;uovo non è stato creato: %1</translation>
    </message>
    <message>
        <source>%1 more characters are not shown.</source>
        <translation>Altri %1 caratteri non sono mostrati.</translation>
    </message>
    <message>
        <source>The words of that language did not arrive; the page speaks as before. Reload the page to try again.</source>
        <translation>I testi di quella lingua non sono arrivati; la pagina parla come prima. Ricarica la pagina per riprovare.</translation>
    </message>
    <message>
        <source>%1 was not saved, so the genetics in &quot;%2&quot; may not belong together: unpack the egg again.</source>
        <translation>%1 non è stato salvato, quindi i file genetici in «%2» potrebbero non appartenere allo stesso uovo: estrai di nuovo l&apos;uovo.</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>la memoria non basta</translation>
    </message>
    <message>
        <source>the page&apos;s egg logic stopped working; reload the page</source>
        <translation>la logica delle uova della pagina ha smesso di funzionare; ricarica la pagina</translation>
    </message>
    <message>
        <source>This browser does not let the page keep its files, so it will not work offline.</source>
        <translation>Questo browser non permette alla pagina di conservare i suoi file, quindi non funzionerà offline.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>this language&apos;s own name</comment>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Your browser is saving %1 in its downloads. Press Unpack again for %2: a browser takes one file a click.</source>
        <translation>Il browser sta salvando %1 tra i suoi download. Premi di nuovo Estrai per %2: un browser accetta un file per clic.</translation>
    </message>
    <message>
        <source>The page&apos;s files did not all arrive: reload the page.</source>
        <translation>Non tutti i file della pagina sono arrivati: ricarica la pagina.</translation>
    </message>
    <message>
        <source>%1: it is a folder, not a file</source>
        <translation>%1: è una cartella, non un file</translation>
    </message>
    <message>
        <source>The egg was not unpacked: a folder named %1 is in the way. Nothing was written.</source>
        <translation>L’uovo non è stato estratto: una cartella chiamata %1 è d’intralcio. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>The egg was not unpacked: %1 is in the way and cannot be removed. Nothing was written.</source>
        <translation>L’uovo non è stato estratto: %1 è d’intralcio e non si può rimuovere. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>And %1 more.</source>
        <translation>E altri %1.</translation>
    </message>
    <message>
        <source>%1 was not opened: the page shows one egg at a time.</source>
        <translation>%1 non è stato aperto: la pagina mostra un solo uovo alla volta.</translation>
    </message>
    <message>
        <source>it was moved, changed or removed after it was chosen, or it is not open to you.</source>
        <translation>è stato spostato, modificato o rimosso dopo la scelta, oppure non ti è accessibile.</translation>
    </message>
    <message>
        <source>This browser did not keep the page&apos;s files, so it will not work offline: its storage may be full, or the site may be changing. Reload the page later to try again.</source>
        <translation>Questo browser non ha conservato i file della pagina, quindi non funzionerà offline: forse la sua memoria è piena, o il sito sta cambiando. Ricarica la pagina più tardi per riprovare.</translation>
    </message>
    <message>
        <source>the page&apos;s files did not all arrive; reload the page</source>
        <translation>non tutti i file della pagina sono arrivati; ricarica la pagina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The egg was not unpacked: nothing in &quot;%1&quot; was changed.</source>
        <translation>L’uovo non è stato estratto: in «%1» non è stato cambiato nulla.</translation>
    </message>
</context>
<context>
    <name>WorkWithProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Writing the egg...</source>
        <translation>Scrittura dell’uovo...</translation>
    </message>
    <message>
        <source>Unpacking the egg...</source>
        <translation>Estrazione dell’uovo...</translation>
    </message>
</context>
<context>
    <name>WriteFailures</name>
    <message>
        <source>; &quot;%1&quot; is already in place</source>
        <translation>; «%1» è già al suo posto</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be replaced: %2</source>
        <translation>Impossibile sostituire il file «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to create the file &quot;%1&quot;: %2</source>
        <translation>Impossibile creare il file «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to write the file &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il file «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to put the file &quot;%1&quot; in place: %2</source>
        <translation>Impossibile mettere al suo posto il file «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to finish the egg file &quot;%1&quot;: %2</source>
        <translation>Impossibile completare il file dell’uovo «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to copy the genetics file &quot;%1&quot; into the egg file &quot;%2&quot;: %3</source>
        <translation>Impossibile copiare il file genetico «%1» nel file dell’uovo «%2»: %3</translation>
    </message>
    <message>
        <source>Unable to read the genetics file &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere il file genetico «%1»: %2</translation>
    </message>
    <message>
        <source>The genetics file &quot;%1&quot; is too large for an egg (4 GiB or more)</source>
        <translation>Il file genetico «%1» è troppo grande per un uovo (4 GiB o più)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; became shorter while it was read</source>
        <translation>Il file «%1» si è accorciato mentre veniva letto</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is in place, but the system did not confirm that it is safely on disk: %2</source>
        <translation>Il file «%1» è al suo posto, ma il sistema non ha confermato che sia salvato in modo sicuro sul disco: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be removed: %2</source>
        <translation>Impossibile rimuovere il file «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to look up the file &quot;%1&quot;: %2</source>
        <translation>Impossibile risolvere il nome del file «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to remove the file &quot;%1&quot; of an earlier egg: %2</source>
        <translation>Impossibile rimuovere il file «%1» di un uovo precedente: %2</translation>
    </message>
</context>
<context>
    <name>hatchlex::DescriptionMemo</name>
    <message>
        <source>The game cannot show these, so the egg keeps &apos;?&apos; in their place: %1</source>
        <translation>Il gioco non può mostrare questi caratteri, quindi l’uovo conserva «?» al loro posto: %1</translation>
    </message>
</context>
<context>
    <name>hatchlex::EasterEggWindow</name>
    <message>
        <source>Ovarox Easter Egg</source>
        <translation>Uovo di Pasqua di Ovarox</translation>
    </message>
    <message>
        <source>Hi! I&apos;m the Vivlings Community Mommy. Hatch loads of eggs and win a prize!!! (Well, not really!)</source>
        <translation>Ciao! Sono la Mamma dei Vivlings. Fai schiudere tante uova e vinci un premio!!! (Be’, non proprio!)</translation>
    </message>
    <message>
        <source>::sigh:: Go _AWAY_ Pimmet!!!!!!</source>
        <translation>::sospiro:: _VATTENE_, Pimmet!!!!!!</translation>
    </message>
</context>
<context>
    <name>hatchlex::EggViewer</name>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Sconosciuto (%1)</translation>
    </message>
    <message>
        <source>None of the 17: the egg stores picture number %1, where they are stored as 0 to 16</source>
        <translation>Nessuna delle 17: l’uovo memorizza l’immagine numero %1, ma sono numerate da 0 a 16</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 KiB (%2 bytes)</source>
        <translation>%1 KiB (%2 byte)</translation>
    </message>
    <message>
        <source>%1 MiB (%2 bytes)</source>
        <translation>%1 MiB (%2 byte)</translation>
    </message>
    <message>
        <source>%1 GiB (%2 bytes)</source>
        <translation>%1 GiB (%2 byte)</translation>
    </message>
    <message>
        <source>Gender %1 is none of random (0), male (1), female (2).</source>
        <translation>Il sesso %1 non è né casuale (0), né maschio (1), né femmina (2).</translation>
    </message>
    <message>
        <source>Egg picture %1 is past the last one (16).</source>
        <translation>L’immagine dell’uovo %1 va oltre l’ultima (16).</translation>
    </message>
    <message>
        <source>The description of %1 is longer than the window writes (%2).</source>
        <translation>La descrizione di %1 è più lunga di quanto scriva la finestra (%2).</translation>
    </message>
    <message>
        <source>The mother&apos;s genetics do not start with &quot;dna2&quot;.</source>
        <translation>La genetica della madre non inizia con «dna2».</translation>
    </message>
    <message>
        <source>The father&apos;s genetics do not start with &quot;dna2&quot;.</source>
        <translation>La genetica del padre non inizia con «dna2».</translation>
    </message>
    <message>
        <source>The father&apos;s name is empty, so the game may not see the father.</source>
        <translation>Il nome del padre è vuoto, quindi il gioco potrebbe non vedere il padre.</translation>
    </message>
    <message>
        <source>The egg is whole, as Hatchlex makes eggs.</source>
        <translation>L’uovo è integro, come Hatchlex crea le uova.</translation>
    </message>
    <message>
        <source>The egg can be read, but it is not as Hatchlex makes eggs; the game may still take it:</source>
        <translation>L’uovo si può leggere, ma non è come Hatchlex crea le uova; il gioco potrebbe accettarlo comunque:</translation>
    </message>
    <message>
        <source>%1 - Vivlings 2 egg</source>
        <translation>%1 - uovo di Vivlings 2</translation>
    </message>
    <message>
        <source>Egg picture</source>
        <translation>Immagine dell’uovo</translation>
    </message>
    <message>
        <source>Reading the egg…</source>
        <translation>Lettura dell’uovo…</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Immagine:</translation>
    </message>
    <message>
        <source>&amp;Gender:</source>
        <translation>&amp;Sesso:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Descrizione:</translation>
    </message>
    <message>
        <source>&amp;Mother:</source>
        <translation>&amp;Madre:</translation>
    </message>
    <message>
        <source>F&amp;ather:</source>
        <translation>&amp;Padre:</translation>
    </message>
    <message>
        <source>&amp;Unpack…</source>
        <translation>Es&amp;trai…</translation>
    </message>
    <message>
        <source>Write the egg&apos;s genetics files into a folder</source>
        <translation>Scrivi i file genetici dell’uovo in una cartella</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Unpack the genetics into</source>
        <translation>Estrai la genetica in</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no description</comment>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no father</comment>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Bytes 6 to 13, which eggs keep empty, are not empty.</source>
        <translation>I byte da 6 a 13, che le uova lasciano vuoti, non sono vuoti.</translation>
    </message>
    <message>
        <source>&amp;Condition:</source>
        <translation>&amp;Esito:</translation>
    </message>
    <message>
        <source>It is not a Vivlings 2 egg: it does not start with &quot;eggf&quot;.</source>
        <translation>Non è un uovo di Vivlings 2: non inizia con «eggf».</translation>
    </message>
    <message>
        <source>The egg is damaged: its head is cut short; the file has %1, an egg&apos;s head takes 26 bytes.</source>
        <translation>L’uovo è danneggiato: la sua intestazione è troncata; il file ha %1, l’intestazione di un uovo occupa 26 byte.</translation>
    </message>
    <message>
        <source>The egg is damaged: its description of %1 runs past the end of the file.</source>
        <translation>L’uovo è danneggiato: la sua descrizione di %1 va oltre la fine del file.</translation>
    </message>
    <message>
        <source>The egg is damaged: its description of %1 is longer than any egg&apos;s (1 MiB at most).</source>
        <translation>L’uovo è danneggiato: la sua descrizione di %1 è più lunga di quella di qualsiasi uovo (al massimo 1 MiB).</translation>
    </message>
    <message>
        <source>The egg is damaged: it ends before the size of the mother&apos;s genetics.</source>
        <translation>L’uovo è danneggiato: finisce prima della dimensione della genetica della madre.</translation>
    </message>
    <message>
        <source>The egg is damaged: the mother&apos;s genetics of %1 run past the end of the file.</source>
        <translation>L’uovo è danneggiato: la genetica della madre di %1 va oltre la fine del file.</translation>
    </message>
    <message>
        <source>The egg is damaged: it names a father but holds no father&apos;s genetics.</source>
        <translation>L’uovo è danneggiato: nomina un padre ma non contiene la genetica del padre.</translation>
    </message>
    <message>
        <source>The egg is damaged: it ends inside the size of the father&apos;s genetics.</source>
        <translation>L’uovo è danneggiato: finisce dentro la dimensione della genetica del padre.</translation>
    </message>
    <message>
        <source>The egg is damaged: the father&apos;s genetics of %1 run past the end of the file.</source>
        <translation>L’uovo è danneggiato: la genetica del padre di %1 va oltre la fine del file.</translation>
    </message>
    <message>
        <source>The egg is damaged: %1 after the mother&apos;s genetics belong to no field.</source>
        <translation>L’uovo è danneggiato: %1 dopo la genetica della madre non appartengono a nessun campo.</translation>
    </message>
    <message>
        <source>The egg is damaged: %1 after the father&apos;s genetics belong to no field.</source>
        <translation>L’uovo è danneggiato: %1 dopo la genetica del padre non appartengono a nessun campo.</translation>
    </message>
    <message>
        <source>The egg cannot be read: %1</source>
        <translation>Impossibile leggere l’uovo: %1</translation>
    </message>
    <message>
        <source>The egg changed after it was shown; it is shown again as it is now.</source>
        <translation>L’uovo è cambiato da quando è stato mostrato; viene mostrato di nuovo com’è adesso.</translation>
    </message>
    <message>
        <source>%1; its file&apos;s name begins &quot;%2&quot;</source>
        <comment>mother</comment>
        <translation>%1; il nome del suo file inizia con «%2»</translation>
    </message>
    <message>
        <source>%1; its file&apos;s name begins &quot;%2&quot;</source>
        <comment>father</comment>
        <translation>%1; il nome del suo file inizia con «%2»</translation>
    </message>
    <message>
        <source>The egg cannot be read: it changed while it was read.</source>
        <translation>Impossibile leggere l’uovo: è cambiato mentre veniva letto.</translation>
    </message>
    <message>
        <source>Another unpack into the folder &quot;%1&quot; is under way.</source>
        <translation>È già in corso un’altra estrazione nella cartella «%1».</translation>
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
        <translation>Immagine dell’uovo</translation>
    </message>
    <message>
        <source>Egg Description</source>
        <translation>Descrizione dell’uovo</translation>
    </message>
    <message>
        <source>Egg Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Genetics Data</source>
        <translation>Dati genetici</translation>
    </message>
    <message>
        <source>Mother File:</source>
        <translation>Madre:</translation>
    </message>
    <message>
        <source>Open a mother genetics file (Ctrl+O, or F4 in the field)</source>
        <translation>Apri il file genetico della madre (Ctrl+O, o F4 nel campo)</translation>
    </message>
    <message>
        <source>Open mother file</source>
        <translation>Apri il file della madre</translation>
    </message>
    <message>
        <source>Open a father genetics file (F4 in the field)</source>
        <translation>Apri il file genetico del padre (F4 nel campo)</translation>
    </message>
    <message>
        <source>Open father file</source>
        <translation>Apri il file del padre</translation>
    </message>
    <message>
        <source>Father file:</source>
        <translation>Padre:</translation>
    </message>
    <message>
        <source>Gender of creature</source>
        <translation>Sesso della creatura</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <source>Make Egg</source>
        <translation>Crea uovo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Up and Down choose the next or previous egg picture</source>
        <translation>Su e Giù scelgono l’immagine dell’uovo successiva o precedente</translation>
    </message>
</context>
</TS>
