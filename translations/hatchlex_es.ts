<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>EggPictures</name>
    <message>
        <source>%1 of %2, %3</source>
        <extracomment>An egg picture&apos;s place among the pictures, then what it shows.</extracomment>
        <translation>%1 de %2, %3</translation>
    </message>
    <message>
        <source>pale green-white egg with faint blue speckles</source>
        <translation>huevo blanco verdoso con motas azules tenues</translation>
    </message>
    <message>
        <source>sand-coloured egg with fine speckles</source>
        <translation>huevo color arena con motas finas</translation>
    </message>
    <message>
        <source>glossy golden-yellow egg</source>
        <translation>huevo amarillo dorado brillante</translation>
    </message>
    <message>
        <source>dark blue egg with a pale mottled top</source>
        <translation>huevo azul oscuro con la punta clara y jaspeada</translation>
    </message>
    <message>
        <source>cream egg with dark grey blotches</source>
        <translation>huevo crema con manchas gris oscuro</translation>
    </message>
    <message>
        <source>orange and yellow egg speckled with purple</source>
        <translation>huevo naranja y amarillo con motas moradas</translation>
    </message>
    <message>
        <source>cream egg with red spots</source>
        <translation>huevo crema con lunares rojos</translation>
    </message>
    <message>
        <source>dark teal egg with ring-like bands</source>
        <translation>huevo verde azulado oscuro con franjas en anillo</translation>
    </message>
    <message>
        <source>deep blue egg with white crackle marbling</source>
        <translation>huevo azul intenso con vetas blancas craqueladas</translation>
    </message>
    <message>
        <source>plain grey-brown egg</source>
        <translation>huevo liso pardo grisáceo</translation>
    </message>
    <message>
        <source>black and cream chequered egg</source>
        <translation>huevo a cuadros negros y crema</translation>
    </message>
    <message>
        <source>light blue egg with a bright highlight</source>
        <translation>huevo azul claro con un brillo intenso</translation>
    </message>
    <message>
        <source>pale green marbled egg</source>
        <translation>huevo verde pálido jaspeado</translation>
    </message>
    <message>
        <source>mottled green egg</source>
        <translation>huevo verde moteado</translation>
    </message>
    <message>
        <source>pale lilac egg with mauve spots</source>
        <translation>huevo lila pálido con lunares malva</translation>
    </message>
    <message>
        <source>red egg with yellow streaks</source>
        <translation>huevo rojo con vetas amarillas</translation>
    </message>
    <message>
        <source>blue egg paling to white at the top</source>
        <translation>huevo azul que se aclara hasta el blanco en la punta</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>It is not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Names ending in &quot;%1&quot; and eight letters or digits are kept for files still being written</source>
        <translation>Los nombres que terminan en «%1» y ocho letras o cifras se reservan a los archivos que aún se están escribiendo</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Genetics Files (*.gen)</source>
        <translation>Archivos genéticos (*.gen)</translation>
    </message>
    <message>
        <source>Vivlings 2 Egg Files (*.egg)</source>
        <translation>Huevos de Vivlings 2 (*.egg)</translation>
    </message>
    <message>
        <source>Save Egg As</source>
        <translation>Guardar huevo como</translation>
    </message>
</context>
<context>
    <name>FileTypeNames</name>
    <message>
        <source>Vivlings 2 genetics file</source>
        <translation>Archivo genético de Vivlings 2</translation>
    </message>
    <message>
        <source>Vivlings 2 egg</source>
        <translation>Huevo de Vivlings 2</translation>
    </message>
</context>
<context>
    <name>FolderDialog</name>
    <message>
        <source>Choose one folder: &quot;%1&quot; names more than one.</source>
        <translation>Elige una sola carpeta: «%1» nombra más de una.</translation>
    </message>
</context>
<context>
    <name>MakeEggReadiness</name>
    <message>
        <source>Choose a mother genetics file.</source>
        <translation>Elige el archivo genético de la madre.</translation>
    </message>
    <message>
        <source>Checking the mother file…</source>
        <translation>Comprobando el archivo de la madre…</translation>
    </message>
    <message>
        <source>The mother file is too large for an egg (4 GiB or more).</source>
        <translation>El archivo de la madre es demasiado grande para un huevo (4 GiB o más).</translation>
    </message>
    <message>
        <source>The mother file is not a Vivlings 2 genetics file: it does not start with &quot;dna2&quot;.</source>
        <translation>El archivo de la madre no es un archivo genético de Vivlings 2: no empieza por «dna2».</translation>
    </message>
    <message>
        <source>The mother file cannot be read: it is not there, not a file, or not open to you.</source>
        <translation>No se puede leer el archivo de la madre: no existe, no es un archivo o no tienes acceso a él.</translation>
    </message>
    <message>
        <source>Choose a father genetics file, or untick Father file.</source>
        <translation>Elige el archivo genético del padre o desmarca «Padre».</translation>
    </message>
    <message>
        <source>Checking the father file…</source>
        <translation>Comprobando el archivo del padre…</translation>
    </message>
    <message>
        <source>The father file is too large for an egg (4 GiB or more).</source>
        <translation>El archivo del padre es demasiado grande para un huevo (4 GiB o más).</translation>
    </message>
    <message>
        <source>The father file is not a Vivlings 2 genetics file: it does not start with &quot;dna2&quot;.</source>
        <translation>El archivo del padre no es un archivo genético de Vivlings 2: no empieza por «dna2».</translation>
    </message>
    <message>
        <source>The father file cannot be read: it is not there, not a file, or not open to you.</source>
        <translation>No se puede leer el archivo del padre: no existe, no es un archivo o no tienes acceso a él.</translation>
    </message>
    <message>
        <source>The page is still loading…</source>
        <translation>La página todavía se está cargando…</translation>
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
        <translation>[Ninguno]</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file&apos;s name, then why it could not be used, as the system says it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: it does not start with &quot;dna2&quot;</source>
        <translation>%1: no empieza por «dna2»</translation>
    </message>
    <message>
        <source>Failed to handle GEN properly.</source>
        <translation>No se pudo procesar bien el archivo GEN.</translation>
    </message>
    <message>
        <source>Unable to create Egg File in that location</source>
        <translation>No se puede crear el archivo de huevo en esa ubicación</translation>
    </message>
    <message>
        <source>Unable to open Mother File - Egg File Creation Aborted</source>
        <translation>No se puede abrir el archivo de la madre: se cancela la creación del huevo</translation>
    </message>
    <message>
        <source>Unable to open Father File - Egg File Creation Aborted</source>
        <translation>No se puede abrir el archivo del padre: se cancela la creación del huevo</translation>
    </message>
    <message>
        <source>Unable to create Egg File over one of its own genetics files</source>
        <translation>No se puede crear el archivo de huevo sobre uno de sus propios archivos genéticos</translation>
    </message>
    <message>
        <source>Egg File Created. <byte value="xd"/>
Do you want to quit?</source>
        <translation>Archivo de huevo creado. <byte value="xd"/>
¿Quieres salir?</translation>
    </message>
    <message>
        <source>Unable to use file %1 it is not a .gen file</source>
        <translation>No se puede usar el archivo %1: no es un archivo .gen</translation>
    </message>
    <message>
        <source>Unable to use file %1 it is not a Vivlings 2 .gen file</source>
        <translation>No se puede usar el archivo %1: no es un archivo .gen de Vivlings 2</translation>
    </message>
    <message>
        <source>Unable to use file %1 its name is not UTF-8 text; please rename the file and try again</source>
        <translation>No se puede usar el archivo %1: su nombre no es texto UTF-8; cámbiale el nombre y vuelve a intentarlo</translation>
    </message>
    <message>
        <source>Please drop your genetics file in the vicinity of one or other of the file boxes.</source>
        <translation>Suelta tu archivo genético cerca de una de las dos campos de archivo.</translation>
    </message>
    <message>
        <source>Sorry, you may only drop upto two GEN files at any one time. Only the following files will be used: <byte value="xd"/>
Mother: %1<byte value="xd"/>
Father: %2</source>
        <translation>Lo siento, solo puedes soltar dos archivos GEN a la vez. Solo se usarán estos archivos: <byte value="xd"/>
Madre: %1<byte value="xd"/>
Padre: %2</translation>
    </message>
    <message>
        <source>Unable to open the file</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>Unable to use the file</source>
        <translation>No se puede usar el archivo</translation>
    </message>
    <message>
        <source>%1: it is neither a Vivlings 2 egg nor a genetics file</source>
        <translation>%1: no es ni un huevo de Vivlings 2 ni un archivo genético</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already holds a mother.gen or father.gen.<byte value="xd"/>
Replace them with this egg&apos;s genetics?</source>
        <translation>La carpeta «%1» ya contiene un mother.gen o un father.gen.<byte value="xd"/>
¿Reemplazarlos por la genética de este huevo?</translation>
    </message>
    <message>
        <source>The egg&apos;s genetics are in &quot;%1&quot;: mother.gen and father.gen.</source>
        <translation>La genética del huevo está en «%1»: mother.gen y father.gen.</translation>
    </message>
    <message>
        <source>The egg&apos;s genetics are in &quot;%1&quot;: mother.gen.</source>
        <translation>La genética del huevo está en «%1»: mother.gen.</translation>
    </message>
    <message>
        <source>Unable to unpack the egg; nothing was unpacked.</source>
        <translation>No se puede extraer el huevo; no se ha extraído nada.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.
Choose a folder that exists, or make one with the New Folder button.</source>
        <translation>La carpeta %1 no existe.
Elige una carpeta que exista o crea una con el botón «Carpeta nueva».</translation>
    </message>
    <message>
        <source>Done, with a warning:</source>
        <translation>Hecho, con una advertencia:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds the genetics of an unpack that was cut short, which may not belong together.<byte value="xd"/>
Replace them with this egg&apos;s genetics?</source>
        <translation>La carpeta «%1» contiene la genética de una extracción interrumpida, que quizá no vaya junta.<byte value="xd"/>
¿Reemplazarla por la genética de este huevo?</translation>
    </message>
    <message>
        <source>Vivlings2 Hatchlex</source>
        <extracomment>The program&apos;s name, as the task bar and message captions show it.</extracomment>
        <translation>Vivlings2 Hatchlex</translation>
    </message>
    <message>
        <source>That is not a Vivlings2 Genetics File</source>
        <translation>No es un archivo genético de Vivlings 2</translation>
    </message>
    <message>
        <source>Only two genetics files can be used at any one time. Only the following files will be used: <byte value="xd"/>
Mother: %1<byte value="xd"/>
Father: %2</source>
        <translation>Solo se pueden usar dos archivos genéticos a la vez. Solo se usarán estos archivos: <byte value="xd"/>
Madre: %1<byte value="xd"/>
Padre: %2</translation>
    </message>
</context>
<context>
    <name>OpenButton</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>%1 of %2 characters</source>
        <translation>%1 de %2 caracteres</translation>
    </message>
    <message>
        <source>The egg is saved as %1.</source>
        <translation>El huevo se ha guardado como %1.</translation>
    </message>
    <message>
        <source>Everything happens in this browser: your files are never uploaded.</source>
        <translation>Todo ocurre en este navegador: tus archivos nunca se suben.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Make an egg</source>
        <translation>Crear un huevo</translation>
    </message>
    <message>
        <source>You can also drop a genetics file on its field.</source>
        <translation>También puedes soltar un archivo genético sobre su campo.</translation>
    </message>
    <message>
        <source>Egg file name</source>
        <translation>Nombre del archivo del huevo</translation>
    </message>
    <message>
        <source>Look into an egg</source>
        <translation>Mirar dentro de un huevo</translation>
    </message>
    <message>
        <source>Egg file</source>
        <translation>Archivo de huevo</translation>
    </message>
    <message>
        <source>Hatchlex: make and look into Vivlings 2 eggs</source>
        <translation>Hatchlex: crear huevos de Vivlings 2 y mirar dentro</translation>
    </message>
    <message>
        <source>%1 was not saved: a file it is made from was moved, changed or removed after it was chosen. Nothing was written.</source>
        <translation>%1 no se ha guardado: un archivo del que se hace se movió, cambió o eliminó después de elegirlo. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1 was not saved: there is no room for it. Nothing was written.</source>
        <translation>%1 no se ha guardado: no hay espacio para él. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1 was not saved: the browser may not write there. Nothing was written.</source>
        <translation>%1 no se ha guardado: el navegador no puede escribir ahí. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1 was not saved: the browser could not write it. Nothing was written.</source>
        <translation>%1 no se ha guardado: el navegador no ha podido escribirlo. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>This browser cannot run Hatchlex: it lacks WebAssembly or workers, or the page&apos;s files did not all arrive. Reload the page, or try a newer browser.</source>
        <translation>Este navegador no puede ejecutar Hatchlex: le faltan WebAssembly o los workers, o no han llegado todos los archivos de la página. Recarga la página o prueba un navegador más reciente.</translation>
    </message>
    <message>
        <source>The rest of the text did not fit: an egg&apos;s description holds %1 characters.</source>
        <translation>El resto del texto no cabía: la descripción de un huevo admite %1 caracteres.</translation>
    </message>
    <message>
        <source>Your browser is saving %1 in its downloads.</source>
        <translation>Tu navegador está guardando %1 en sus descargas.</translation>
    </message>
    <message>
        <source>Your browser is saving %1 in its downloads. It reads the genetics files as it saves: keep them unchanged until it is done.</source>
        <translation>Tu navegador está guardando %1 en sus descargas. Lee los archivos genéticos mientras guarda: no los cambies hasta que termine.</translation>
    </message>
    <message>
        <source>The egg was not made: %1</source>
        <translation>El huevo no se ha creado: %1</translation>
    </message>
    <message>
        <source>%1 more characters are not shown.</source>
        <translation>No se muestran %1 caracteres más.</translation>
    </message>
    <message>
        <source>The words of that language did not arrive; the page speaks as before. Reload the page to try again.</source>
        <translation>Los textos de ese idioma no han llegado; la página habla como antes. Vuelve a cargar la página para intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>%1 was not saved, so the genetics in &quot;%2&quot; may not belong together: unpack the egg again.</source>
        <translation>%1 no se ha guardado, así que los archivos genéticos de «%2» quizá no sean del mismo huevo: vuelve a desempaquetar el huevo.</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>the page&apos;s egg logic stopped working; reload the page</source>
        <translation>la lógica de huevos de la página ha dejado de funcionar; vuelve a cargar la página</translation>
    </message>
    <message>
        <source>This browser does not let the page keep its files, so it will not work offline.</source>
        <translation>Este navegador no deja que la página guarde sus archivos, así que no funcionará sin conexión.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>this language&apos;s own name</comment>
        <translation>Español</translation>
    </message>
    <message>
        <source>Your browser is saving %1 in its downloads. Press Unpack again for %2: a browser takes one file a click.</source>
        <translation>Tu navegador está guardando %1 en sus descargas. Pulsa Extraer otra vez para %2: un navegador acepta un archivo por clic.</translation>
    </message>
    <message>
        <source>The page&apos;s files did not all arrive: reload the page.</source>
        <translation>No han llegado todos los archivos de la página: vuelve a cargar la página.</translation>
    </message>
    <message>
        <source>%1: it is a folder, not a file</source>
        <translation>%1: es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>The egg was not unpacked: a folder named %1 is in the way. Nothing was written.</source>
        <translation>No se ha extraído el huevo: una carpeta llamada %1 está en medio. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>The egg was not unpacked: %1 is in the way and cannot be removed. Nothing was written.</source>
        <translation>No se ha extraído el huevo: %1 está en medio y no se puede quitar. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>And %1 more.</source>
        <translation>Y %1 más.</translation>
    </message>
    <message>
        <source>%1 was not opened: the page shows one egg at a time.</source>
        <translation>%1 no se abrió: la página muestra un solo huevo a la vez.</translation>
    </message>
    <message>
        <source>it was moved, changed or removed after it was chosen, or it is not open to you.</source>
        <translation>se movió, cambió o eliminó después de elegirlo, o no tienes acceso a él.</translation>
    </message>
    <message>
        <source>This browser did not keep the page&apos;s files, so it will not work offline: its storage may be full, or the site may be changing. Reload the page later to try again.</source>
        <translation>Este navegador no ha guardado los archivos de la página, así que no funcionará sin conexión: puede que su almacenamiento esté lleno o que el sitio esté cambiando. Vuelve a cargar la página más tarde para intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>the page&apos;s files did not all arrive; reload the page</source>
        <translation>no han llegado todos los archivos de la página; vuelve a cargar la página</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The egg was not unpacked: nothing in &quot;%1&quot; was changed.</source>
        <translation>No se ha extraído el huevo: no se ha cambiado nada en «%1».</translation>
    </message>
</context>
<context>
    <name>WorkWithProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Writing the egg...</source>
        <translation>Escribiendo el huevo...</translation>
    </message>
    <message>
        <source>Unpacking the egg...</source>
        <translation>Extrayendo el huevo...</translation>
    </message>
</context>
<context>
    <name>WriteFailures</name>
    <message>
        <source>; &quot;%1&quot; is already in place</source>
        <translation>; «%1» ya está en su sitio</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be replaced: %2</source>
        <translation>No se puede reemplazar el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to create the file &quot;%1&quot;: %2</source>
        <translation>No se puede crear el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to write the file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to put the file &quot;%1&quot; in place: %2</source>
        <translation>No se puede poner el archivo «%1» en su sitio: %2</translation>
    </message>
    <message>
        <source>Unable to finish the egg file &quot;%1&quot;: %2</source>
        <translation>No se puede terminar el archivo de huevo «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to copy the genetics file &quot;%1&quot; into the egg file &quot;%2&quot;: %3</source>
        <translation>No se puede copiar el archivo genético «%1» en el archivo de huevo «%2»: %3</translation>
    </message>
    <message>
        <source>Unable to read the genetics file &quot;%1&quot;: %2</source>
        <translation>No se puede leer el archivo genético «%1»: %2</translation>
    </message>
    <message>
        <source>The genetics file &quot;%1&quot; is too large for an egg (4 GiB or more)</source>
        <translation>El archivo genético «%1» es demasiado grande para un huevo (4 GiB o más)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; became shorter while it was read</source>
        <translation>El archivo «%1» se acortó mientras se leía</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is in place, but the system did not confirm that it is safely on disk: %2</source>
        <translation>El archivo «%1» está en su sitio, pero el sistema no confirmó que esté guardado de forma segura en el disco: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be removed: %2</source>
        <translation>No se pudo eliminar el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to look up the file &quot;%1&quot;: %2</source>
        <translation>No se puede resolver el nombre del archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Unable to remove the file &quot;%1&quot; of an earlier egg: %2</source>
        <translation>No se puede eliminar el archivo «%1» de un huevo anterior: %2</translation>
    </message>
</context>
<context>
    <name>hatchlex::DescriptionMemo</name>
    <message>
        <source>The game cannot show these, so the egg keeps &apos;?&apos; in their place: %1</source>
        <translation>El juego no puede mostrar estos caracteres, así que el huevo guarda «?» en su lugar: %1</translation>
    </message>
</context>
<context>
    <name>hatchlex::EasterEggWindow</name>
    <message>
        <source>Ovarox Easter Egg</source>
        <translation>Huevo de Pascua de Ovarox</translation>
    </message>
    <message>
        <source>Hi! I&apos;m the Vivlings Community Mommy. Hatch loads of eggs and win a prize!!! (Well, not really!)</source>
        <translation>¡Hola! Soy la Mami de los Vivlings. ¡Incuba muchos huevos y gana un premio! (Bueno, en realidad no.)</translation>
    </message>
    <message>
        <source>::sigh:: Go _AWAY_ Pimmet!!!!!!</source>
        <translation>::suspiro:: ¡_LARGO_, Pimmet!!!!!!</translation>
    </message>
</context>
<context>
    <name>hatchlex::EggViewer</name>
    <message>
        <source>Random</source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Desconocido (%1)</translation>
    </message>
    <message>
        <source>None of the 17: the egg stores picture number %1, where they are stored as 0 to 16</source>
        <translation>Ninguna de las 17: el huevo guarda la imagen número %1, y se guardan del 0 al 16</translation>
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
        <translation>El sexo %1 no es ni al azar (0), ni macho (1), ni hembra (2).</translation>
    </message>
    <message>
        <source>Egg picture %1 is past the last one (16).</source>
        <translation>La imagen de huevo %1 pasa de la última (16).</translation>
    </message>
    <message>
        <source>The description of %1 is longer than the window writes (%2).</source>
        <translation>La descripción de %1 es más larga de lo que escribe la ventana (%2).</translation>
    </message>
    <message>
        <source>The mother&apos;s genetics do not start with &quot;dna2&quot;.</source>
        <translation>La genética de la madre no empieza por «dna2».</translation>
    </message>
    <message>
        <source>The father&apos;s genetics do not start with &quot;dna2&quot;.</source>
        <translation>La genética del padre no empieza por «dna2».</translation>
    </message>
    <message>
        <source>The father&apos;s name is empty, so the game may not see the father.</source>
        <translation>El nombre del padre está vacío, así que puede que el juego no vea al padre.</translation>
    </message>
    <message>
        <source>The egg is whole, as Hatchlex makes eggs.</source>
        <translation>El huevo está completo, tal como Hatchlex hace los huevos.</translation>
    </message>
    <message>
        <source>The egg can be read, but it is not as Hatchlex makes eggs; the game may still take it:</source>
        <translation>El huevo se puede leer, pero no es como Hatchlex hace los huevos; puede que el juego lo acepte igualmente:</translation>
    </message>
    <message>
        <source>%1 - Vivlings 2 egg</source>
        <translation>%1 - huevo de Vivlings 2</translation>
    </message>
    <message>
        <source>Egg picture</source>
        <translation>Imagen del huevo</translation>
    </message>
    <message>
        <source>Reading the egg…</source>
        <translation>Leyendo el huevo…</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Imagen:</translation>
    </message>
    <message>
        <source>&amp;Gender:</source>
        <translation>&amp;Sexo:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Descripción:</translation>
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
        <translation>&amp;Extraer…</translation>
    </message>
    <message>
        <source>Write the egg&apos;s genetics files into a folder</source>
        <translation>Escribir los archivos genéticos del huevo en una carpeta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Unpack the genetics into</source>
        <translation>Extraer la genética en</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no description</comment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no father</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Bytes 6 to 13, which eggs keep empty, are not empty.</source>
        <translation>Los bytes 6 a 13, que los huevos dejan vacíos, no están vacíos.</translation>
    </message>
    <message>
        <source>&amp;Condition:</source>
        <translation>Es&amp;tado:</translation>
    </message>
    <message>
        <source>It is not a Vivlings 2 egg: it does not start with &quot;eggf&quot;.</source>
        <translation>No es un huevo de Vivlings 2: no empieza por «eggf».</translation>
    </message>
    <message>
        <source>The egg is damaged: its head is cut short; the file has %1, an egg&apos;s head takes 26 bytes.</source>
        <translation>El huevo está dañado: su cabecera está cortada; el archivo tiene %1 y la cabecera de un huevo ocupa 26 bytes.</translation>
    </message>
    <message>
        <source>The egg is damaged: its description of %1 runs past the end of the file.</source>
        <translation>El huevo está dañado: su descripción de %1 sobrepasa el final del archivo.</translation>
    </message>
    <message>
        <source>The egg is damaged: its description of %1 is longer than any egg&apos;s (1 MiB at most).</source>
        <translation>El huevo está dañado: su descripción de %1 es más larga que la de cualquier huevo (1 MiB como máximo).</translation>
    </message>
    <message>
        <source>The egg is damaged: it ends before the size of the mother&apos;s genetics.</source>
        <translation>El huevo está dañado: termina antes del tamaño de la genética de la madre.</translation>
    </message>
    <message>
        <source>The egg is damaged: the mother&apos;s genetics of %1 run past the end of the file.</source>
        <translation>El huevo está dañado: la genética de la madre de %1 sobrepasa el final del archivo.</translation>
    </message>
    <message>
        <source>The egg is damaged: it names a father but holds no father&apos;s genetics.</source>
        <translation>El huevo está dañado: nombra un padre pero no contiene genética del padre.</translation>
    </message>
    <message>
        <source>The egg is damaged: it ends inside the size of the father&apos;s genetics.</source>
        <translation>El huevo está dañado: termina dentro del tamaño de la genética del padre.</translation>
    </message>
    <message>
        <source>The egg is damaged: the father&apos;s genetics of %1 run past the end of the file.</source>
        <translation>El huevo está dañado: la genética del padre de %1 sobrepasa el final del archivo.</translation>
    </message>
    <message>
        <source>The egg is damaged: %1 after the mother&apos;s genetics belong to no field.</source>
        <translation>El huevo está dañado: %1 tras la genética de la madre no pertenecen a ningún campo.</translation>
    </message>
    <message>
        <source>The egg is damaged: %1 after the father&apos;s genetics belong to no field.</source>
        <translation>El huevo está dañado: %1 tras la genética del padre no pertenecen a ningún campo.</translation>
    </message>
    <message>
        <source>The egg cannot be read: %1</source>
        <translation>No se puede leer el huevo: %1</translation>
    </message>
    <message>
        <source>The egg changed after it was shown; it is shown again as it is now.</source>
        <translation>El huevo ha cambiado desde que se mostró; se muestra de nuevo tal como es ahora.</translation>
    </message>
    <message>
        <source>%1; its file&apos;s name begins &quot;%2&quot;</source>
        <comment>mother</comment>
        <translation>%1; el nombre de su archivo empieza por «%2»</translation>
    </message>
    <message>
        <source>%1; its file&apos;s name begins &quot;%2&quot;</source>
        <comment>father</comment>
        <translation>%1; el nombre de su archivo empieza por «%2»</translation>
    </message>
    <message>
        <source>The egg cannot be read: it changed while it was read.</source>
        <translation>No se puede leer el huevo: cambió mientras se leía.</translation>
    </message>
    <message>
        <source>Another unpack into the folder &quot;%1&quot; is under way.</source>
        <translation>Ya hay otra extracción en curso en la carpeta «%1».</translation>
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
        <translation>Imagen del huevo</translation>
    </message>
    <message>
        <source>Egg Description</source>
        <translation>Descripción del huevo</translation>
    </message>
    <message>
        <source>Egg Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Genetics Data</source>
        <translation>Datos genéticos</translation>
    </message>
    <message>
        <source>Mother File:</source>
        <translation>Madre:</translation>
    </message>
    <message>
        <source>Open a mother genetics file (Ctrl+O, or F4 in the field)</source>
        <translation>Abrir el archivo genético de la madre (Ctrl+O, o F4 en el campo)</translation>
    </message>
    <message>
        <source>Open mother file</source>
        <translation>Abrir el archivo de la madre</translation>
    </message>
    <message>
        <source>Open a father genetics file (F4 in the field)</source>
        <translation>Abrir el archivo genético del padre (F4 en el campo)</translation>
    </message>
    <message>
        <source>Open father file</source>
        <translation>Abrir el archivo del padre</translation>
    </message>
    <message>
        <source>Father file:</source>
        <translation>Padre:</translation>
    </message>
    <message>
        <source>Gender of creature</source>
        <translation>Sexo de la criatura</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Azar</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>Make Egg</source>
        <translation>Crear huevo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Up and Down choose the next or previous egg picture</source>
        <translation>Arriba y Abajo eligen la imagen de huevo siguiente o anterior</translation>
    </message>
</context>
</TS>
