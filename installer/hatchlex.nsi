; The Windows installer, made on Linux by makensis (installer/CMakeLists.txt):
;   makensis -DVERSION=<version> -DFILES=<programs> -DSOURCE=<checkout> -DAPP_ID=<id> -DOUTFILE=<setup.exe> hatchlex.nsi
; For the current user by default, needing no administrator; for all users
; with /ALLUSERS, run elevated. /S installs silently; running it over an
; older Hatchlex replaces that one in its place.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; Installed files are dated when installed: the installer carries no time of its build.
SetDateSave off
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define PRODUCT "Hatchlex"
!define PUBLISHER "Hatchlex"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Hatchlex"
!define EGG_TYPE "Hatchlex.Egg"
!define GENETICS_TYPE "Hatchlex.Genetics"
!define THUMBNAIL_HANDLER "{e357fccd-a995-4576-b01f-234630154e96}"
!define EGG_THUMBNAIL_CLASS "{49fe76db-bf83-4845-9516-47c4d314e8d4}"
!define OPEN_TOGETHER_CLASS "{0ef565df-1b66-4e32-b09c-de50e785ed71}"
!define SHCNE_ASSOCCHANGED 0x08000000

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "FileDescription" "Vivlings2 Hatchlex setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "GPL-3.0-or-later"

; 1 where this installation is for all users, 1 where the file types are
; kept among every user's classes: for all users, and under wine, which
; does not read a user's own classes (wine 8).
Var ForAll
Var MachineClasses
; Whom the welcome page says Hatchlex is installed for.
Var ForWhom
; The uppermost folder made for Hatchlex: the uninstaller takes away what
; is left empty of it, and no folder that was there before.
Var MadeFolder

!define MUI_ICON "${SOURCE}/resources/hatchlex.ico"
!define MUI_UNICON "${SOURCE}/resources/hatchlex.ico"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SOURCE}/resources/windows/installer_welcome.bmp"
!define MUI_WELCOMEPAGE_TITLE "$(WelcomeTitle)"
!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)$\r$\n$\r$\n$ForWhom$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
; The license informs: it asks no one to accept it who only uses Hatchlex.
!define MUI_PAGE_HEADER_TEXT "$(LicenseTitle)"
!define MUI_PAGE_HEADER_SUBTEXT "$(LicenseSubtitle)"
!define MUI_LICENSEPAGE_TEXT_TOP "$(LicenseTop)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenseFreedoms)"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${SOURCE}/LICENSE"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\hatchlex.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; In the system's display language where Hatchlex speaks it, as the program does.
; One for each translations/hatchlex_*.ts, written by languages_nsh.py.
!include "${LANGUAGES}"

; The pages' own texts address the player as NSIS's pages around them do,
; or not at all.
LangString WelcomeTitle ${LANG_ENGLISH} "Welcome to Hatchlex"
LangString WelcomeTitle ${LANG_GERMAN} "Willkommen bei Hatchlex"
LangString WelcomeTitle ${LANG_FRENCH} "Bienvenue dans Hatchlex"
LangString WelcomeTitle ${LANG_SPANISH} "Bienvenido a Hatchlex"
LangString WelcomeTitle ${LANG_ITALIAN} "Ti diamo il benvenuto in Hatchlex"
LangString WelcomeTitle ${LANG_DUTCH} "Welkom bij Hatchlex"
LangString WelcomeText ${LANG_ENGLISH} "Hatchlex packs Vivlings 2 genetics files into eggs the game can hatch. This setup installs:$\r$\n• Hatchlex, the window that makes eggs and shows them$\r$\n• hatchlex-egg, the same on the command line$\r$\n• eggs shown as their pictures in Explorer$\r$\n• .egg and .gen files opened by Hatchlex, where no other program opens them$\r$\n• Hatchlex in the Start menu"
LangString WelcomeText ${LANG_GERMAN} "Hatchlex packt Vivlings-2-Genetikdateien in Eier, die das Spiel ausbrüten kann. Dieses Setup installiert:$\r$\n• Hatchlex, das Fenster, das Eier macht und zeigt$\r$\n• hatchlex-egg, dasselbe für die Befehlszeile$\r$\n• Eier als ihre Bilder im Explorer$\r$\n• .egg- und .gen-Dateien, von Hatchlex geöffnet, wo kein anderes Programm sie öffnet$\r$\n• Hatchlex im Startmenü"
LangString WelcomeText ${LANG_FRENCH} "Hatchlex emballe des fichiers génétiques Vivlings 2 dans des œufs que le jeu peut faire éclore. Cette installation met en place :$\r$\n• Hatchlex, la fenêtre qui fait les œufs et les montre$\r$\n• hatchlex-egg, la même chose en ligne de commande$\r$\n• les œufs montrés par leur image dans l’Explorateur$\r$\n• les fichiers .egg et .gen ouverts par Hatchlex, là où aucun autre programme ne les ouvre$\r$\n• Hatchlex dans le menu Démarrer"
LangString WelcomeText ${LANG_SPANISH} "Hatchlex empaqueta archivos genéticos de Vivlings 2 en huevos que el juego puede incubar. Se instalan:$\r$\n• Hatchlex, la ventana que hace huevos y los muestra$\r$\n• hatchlex-egg, lo mismo en la línea de comandos$\r$\n• los huevos mostrados con su imagen en el Explorador$\r$\n• los archivos .egg y .gen abiertos con Hatchlex, donde ningún otro programa los abre$\r$\n• Hatchlex en el menú Inicio"
LangString WelcomeText ${LANG_ITALIAN} "Hatchlex racchiude file genetici di Vivlings 2 in uova che il gioco può far schiudere. Vengono installati:$\r$\n• Hatchlex, la finestra che fa le uova e le mostra$\r$\n• hatchlex-egg, lo stesso dalla riga di comando$\r$\n• le uova mostrate con la loro immagine in Esplora file$\r$\n• i file .egg e .gen aperti da Hatchlex, dove nessun altro programma li apre$\r$\n• Hatchlex nel menu Start"
LangString WelcomeText ${LANG_DUTCH} "Hatchlex verpakt genetische bestanden van Vivlings 2 in eieren die het spel kan uitbroeden. Dit wordt geïnstalleerd:$\r$\n• Hatchlex, het venster dat eieren maakt en toont$\r$\n• hatchlex-egg, hetzelfde op de opdrachtregel$\r$\n• eieren als hun afbeelding in Verkenner$\r$\n• .egg- en .gen-bestanden, geopend door Hatchlex waar geen ander programma ze opent$\r$\n• Hatchlex in het menu Start"
LangString ForYou ${LANG_ENGLISH} "It installs for you alone and needs no administrator."
LangString ForYou ${LANG_GERMAN} "Es installiert nur für dieses Benutzerkonto und braucht keinen Administrator."
LangString ForYou ${LANG_FRENCH} "Elle est pour vous seul et ne demande pas d’administrateur."
LangString ForYou ${LANG_SPANISH} "Instala solo para esta cuenta de usuario y no necesita administrador."
LangString ForYou ${LANG_ITALIAN} "L’installazione è solo per te e non richiede un amministratore."
LangString ForYou ${LANG_DUTCH} "Het installeert alleen voor jou en vraagt geen beheerder."
LangString ForEveryone ${LANG_ENGLISH} "It installs for every user of this computer."
LangString ForEveryone ${LANG_GERMAN} "Es installiert für alle Benutzer dieses Computers."
LangString ForEveryone ${LANG_FRENCH} "Elle est pour tous les utilisateurs de cet ordinateur."
LangString ForEveryone ${LANG_SPANISH} "Instala para todos los usuarios de este equipo."
LangString ForEveryone ${LANG_ITALIAN} "L’installazione è per tutti gli utenti di questo computer."
LangString ForEveryone ${LANG_DUTCH} "Het installeert voor alle gebruikers van deze computer."
LangString LicenseTitle ${LANG_ENGLISH} "License"
LangString LicenseTitle ${LANG_GERMAN} "Lizenz"
LangString LicenseTitle ${LANG_FRENCH} "Licence"
LangString LicenseTitle ${LANG_SPANISH} "Licencia"
LangString LicenseTitle ${LANG_ITALIAN} "Licenza"
LangString LicenseTitle ${LANG_DUTCH} "Licentie"
LangString LicenseSubtitle ${LANG_ENGLISH} "Hatchlex is free software under the GNU General Public License."
LangString LicenseSubtitle ${LANG_GERMAN} "Hatchlex ist freie Software unter der GNU General Public License."
LangString LicenseSubtitle ${LANG_FRENCH} "Hatchlex est un logiciel libre, sous la Licence publique générale GNU."
LangString LicenseSubtitle ${LANG_SPANISH} "Hatchlex es software libre, bajo la Licencia Pública General de GNU."
LangString LicenseSubtitle ${LANG_ITALIAN} "Hatchlex è software libero, con la GNU General Public License."
LangString LicenseSubtitle ${LANG_DUTCH} "Hatchlex is vrije software onder de GNU General Public License."
LangString LicenseTop ${LANG_ENGLISH} "Press Page Down to read the rest of the license."
LangString LicenseTop ${LANG_GERMAN} "Mit Bild ab lässt sich der Rest der Lizenz lesen."
LangString LicenseTop ${LANG_FRENCH} "Appuyez sur Page suivante pour lire la suite de la licence."
LangString LicenseTop ${LANG_SPANISH} "Con Av Pág se lee el resto de la licencia."
LangString LicenseTop ${LANG_ITALIAN} "Premi Pag giù per leggere il resto della licenza."
LangString LicenseTop ${LANG_DUTCH} "Druk op Page Down om de rest van de licentie te lezen."
LangString LicenseFreedoms ${LANG_ENGLISH} "This license grants you the freedoms it lists; you need not accept it to install or use Hatchlex. $_CLICK"
LangString LicenseFreedoms ${LANG_GERMAN} "Diese Lizenz gewährt die Freiheiten, die sie aufzählt; wer Hatchlex installiert oder benutzt, muss sie nicht annehmen. $_CLICK"
LangString LicenseFreedoms ${LANG_FRENCH} "Cette licence vous accorde les libertés qu’elle énumère ; vous n’avez pas à l’accepter pour installer ou utiliser Hatchlex. $_CLICK"
LangString LicenseFreedoms ${LANG_SPANISH} "Esta licencia concede las libertades que enumera; no hace falta aceptarla para instalar o usar Hatchlex. $_CLICK"
LangString LicenseFreedoms ${LANG_ITALIAN} "Questa licenza ti concede le libertà che elenca; non devi accettarla per installare o usare Hatchlex. $_CLICK"
LangString LicenseFreedoms ${LANG_DUTCH} "Deze licentie geeft je de vrijheden die ze opsomt; je hoeft haar niet te aanvaarden om Hatchlex te installeren of te gebruiken. $_CLICK"
LangString EggType ${LANG_ENGLISH} "Vivlings 2 egg"
LangString EggType ${LANG_GERMAN} "Vivlings-2-Ei"
LangString EggType ${LANG_FRENCH} "Œuf Vivlings 2"
LangString EggType ${LANG_SPANISH} "Huevo de Vivlings 2"
LangString EggType ${LANG_ITALIAN} "Uovo di Vivlings 2"
LangString EggType ${LANG_DUTCH} "Ei van Vivlings 2"
LangString GeneticsType ${LANG_ENGLISH} "Vivlings 2 genetics file"
LangString GeneticsType ${LANG_GERMAN} "Vivlings-2-Genetikdatei"
LangString GeneticsType ${LANG_FRENCH} "Fichier génétique Vivlings 2"
LangString GeneticsType ${LANG_SPANISH} "Archivo genético de Vivlings 2"
LangString GeneticsType ${LANG_ITALIAN} "File genetico di Vivlings 2"
LangString GeneticsType ${LANG_DUTCH} "Genetisch bestand van Vivlings 2"
LangString ShortcutComment ${LANG_ENGLISH} "Pack Vivlings 2 genetics files into an egg the game can hatch"
LangString ShortcutComment ${LANG_GERMAN} "Vivlings-2-Genetikdateien in ein Ei packen, das das Spiel ausbrüten kann"
LangString ShortcutComment ${LANG_FRENCH} "Emballer des fichiers génétiques Vivlings 2 dans un œuf que le jeu peut faire éclore"
LangString ShortcutComment ${LANG_SPANISH} "Empaqueta archivos genéticos de Vivlings 2 en un huevo que el juego puede incubar"
LangString ShortcutComment ${LANG_ITALIAN} "Racchiudi file genetici di Vivlings 2 in un uovo che il gioco può far schiudere"
LangString ShortcutComment ${LANG_DUTCH} "Genetische bestanden van Vivlings 2 in een ei verpakken dat het spel kan uitbroeden"
LangString AllUsersNeedsAdmin ${LANG_ENGLISH} "Installing Hatchlex for all users needs administrator rights: run the setup as an administrator, or without /ALLUSERS for yourself alone."
LangString AllUsersNeedsAdmin ${LANG_GERMAN} "Hatchlex für alle Benutzer zu installieren braucht Administratorrechte: Starte das Setup als Administrator oder ohne /ALLUSERS nur für dich."
LangString AllUsersNeedsAdmin ${LANG_FRENCH} "Installer Hatchlex pour tous les utilisateurs demande des droits d’administrateur : lancez l’installation en tant qu’administrateur, ou sans /ALLUSERS pour vous seul."
LangString AllUsersNeedsAdmin ${LANG_SPANISH} "Instalar Hatchlex para todos los usuarios requiere derechos de administrador: ejecuta el instalador como administrador, o sin /ALLUSERS solo para ti."
LangString AllUsersNeedsAdmin ${LANG_ITALIAN} "Installare Hatchlex per tutti gli utenti richiede i diritti di amministratore: avvia l’installazione come amministratore, o senza /ALLUSERS solo per te."
LangString AllUsersNeedsAdmin ${LANG_DUTCH} "Hatchlex voor alle gebruikers installeren vraagt beheerdersrechten: start de installatie als beheerder, of zonder /ALLUSERS alleen voor jezelf."

; Registry keys are written under SHCTX, the root of the shell context in
; use: HKLM for all users, HKCU for the current one. The installation's own
; keys and shortcut belong to $ForAll, the file types and classes to $MachineClasses.
!macro UseContext machine
  ${If} ${machine} = 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
!macroend

!macro ChooseWhoFor
  StrCpy $ForAll 0
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/ALLUSERS" $R1
  ${IfNot} ${Errors}
    UserInfo::GetAccountType
    Pop $R1
    ${If} $R1 != "Admin"
      MessageBox MB_ICONSTOP "$(AllUsersNeedsAdmin)" /SD IDOK
      SetErrorLevel 740
      Quit
    ${EndIf}
    StrCpy $ForAll 1
  ${EndIf}
  StrCpy $MachineClasses $ForAll
  System::Call 'kernel32::GetModuleHandleW(w "ntdll.dll") p.r1'
  System::Call 'kernel32::GetProcAddress(p r1, m "wine_get_version") p.r1'
  ${If} $1 P<> 0
    StrCpy $MachineClasses 1
  ${EndIf}
!macroend

; A file type: its own type, named and with its icon, opened by Hatchlex,
; the files of a selection together. The extension's default only where no
; other program holds it; Hatchlex is in its "Open with" list either way.
!macro RegisterType extension type description icon
  WriteRegStr SHCTX "Software\Classes\${type}" "" "${description}"
  WriteRegStr SHCTX "Software\Classes\${type}" "FriendlyTypeName" "${description}"
  WriteRegStr SHCTX "Software\Classes\${type}\DefaultIcon" "" "$INSTDIR\hatchlex_explorer.dll,-${icon}"
  WriteRegStr SHCTX "Software\Classes\${type}\shell\open" "MultiSelectModel" "Player"
  WriteRegStr SHCTX "Software\Classes\${type}\shell\open\command" "" '"$INSTDIR\hatchlex.exe" "%1" %*'
  WriteRegStr SHCTX "Software\Classes\${type}\shell\open\DropTarget" "CLSID" "${OPEN_TOGETHER_CLASS}"
  WriteRegStr SHCTX "Software\Classes\${extension}\OpenWithProgids" "${type}" ""
  ReadRegStr $R2 HKCR "${extension}" ""
  ${If} $R2 == ""
  ${OrIf} $R2 == "${type}"
    WriteRegStr SHCTX "Software\Classes\${extension}" "" "${type}"
  ${EndIf}
!macroend

!macro RegisterClass clsid description
  WriteRegStr SHCTX "Software\Classes\CLSID\${clsid}" "" "${description}"
  WriteRegStr SHCTX "Software\Classes\CLSID\${clsid}\InprocServer32" "" "$INSTDIR\hatchlex_explorer.dll"
  WriteRegStr SHCTX "Software\Classes\CLSID\${clsid}\InprocServer32" "ThreadingModel" "Apartment"
!macroend

; Only what is Hatchlex's goes: an extension keeps whatever else is in it.
!macro UnregisterType extension type
  DeleteRegKey SHCTX "Software\Classes\${type}"
  DeleteRegValue SHCTX "Software\Classes\${extension}\OpenWithProgids" "${type}"
  ReadRegStr $R2 SHCTX "Software\Classes\${extension}" ""
  ${If} $R2 == "${type}"
    DeleteRegValue SHCTX "Software\Classes\${extension}" ""
  ${EndIf}
  DeleteRegKey /ifempty SHCTX "Software\Classes\${extension}\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "Software\Classes\${extension}"
!macroend

; Gives the shortcut at $0 the application's id ($1), so the task bar groups
; the running program with it (IShellLink, IPersistFile, IPropertyStore).
Function SetShortcutAppId
  System::Call "ole32::CoCreateInstance(g '{00021401-0000-0000-C000-000000000046}', p 0, i 1, g '{000214F9-0000-0000-C000-000000000046}', *p .r2) i .r3"
  ${If} $3 <> 0
    Return
  ${EndIf}
  System::Call "$2->0(g '{0000010b-0000-0000-C000-000000000046}', *p .r4) i .r3"
  ${If} $3 = 0
    System::Call "$4->5(w r0, i 2) i .r3"
    System::Call "$2->0(g '{886D8EEB-8CF2-4446-8D02-CDBA1DBDCF99}', *p .r5) i .r3"
    ${If} $3 = 0
      System::Call "*(g '{9F4C2855-9F79-4B39-A8D0-E1D42DE1D5F3}', i 5) p .r6"
      System::Call "*(&i2 31, &i2 0, &i2 0, &i2 0, w r1) p .r7"
      System::Call "$5->6(p r6, p r7) i .r3"
      System::Call "$5->7() i .r3"
      System::Call "$5->2()"
      System::Free $6
      System::Free $7
      System::Call "$4->6(p 0, i 1) i .r3"
    ${EndIf}
    System::Call "$4->2()"
  ${EndIf}
  System::Call "$2->2()"
FunctionEnd

; The language as the program chooses it: the first of the user's preferred
; interface languages that Hatchlex speaks, English where English comes
; first or none is among them. NSIS alone would ask for one language only,
; which under wine is English whatever the program speaks.
Function ChooseLanguage
  System::Alloc 4096
  Pop $R1
  System::Call 'kernel32::GetUserPreferredUILanguages(i 8, *i .R7, p R1, *i 2048) i .R2'
  ${If} $R2 = 0
    System::Free $R1
    Return
  ${EndIf}
  StrCpy $R3 $R1
  ${Do}
    System::Call '*$R3(&w8 .R4)'
    ${If} $R4 == ""
      ${Break}
    ${EndIf}
    StrCpy $R5 $R4 2
    ${Select} $R5
      !insertmacro LanguageCases
    ${EndSelect}
    System::Call 'kernel32::lstrlenW(p R3) i .R6'
    IntOp $R6 $R6 + 1
    IntOp $R6 $R6 * 2
    IntOp $R3 $R3 + $R6
  ${Loop}
  System::Free $R1
FunctionEnd

Function .onInit
  Call ChooseLanguage
  !insertmacro ChooseWhoFor
  StrCpy $ForWhom "$(ForYou)"
  ${If} $ForAll = 1
    SetShellVarContext all
    StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
    StrCpy $ForWhom "$(ForEveryone)"
  ${EndIf}
  ; Over an earlier Hatchlex, in its place.
  ReadRegStr $R0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $R0 != ""
    StrCpy $INSTDIR $R0
  ${EndIf}
FunctionEnd

; $MadeFolder: the uppermost of $INSTDIR and the folders above it that are
; not there yet, or where the earlier Hatchlex in its place made some, the
; one it made.
Function FindMadeFolder
  StrCpy $MadeFolder ""
  StrCpy $R0 $INSTDIR
  ${Do}
    ${If} ${FileExists} "$R0\*.*"
    ${OrIf} $R0 == ""
      ${Break}
    ${EndIf}
    StrCpy $MadeFolder $R0
    ${GetParent} $R0 $R0
  ${Loop}
  ReadRegStr $R0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $MadeFolder == ""
  ${AndIf} $R0 == $INSTDIR
    ReadRegStr $MadeFolder SHCTX "${UNINSTALL_KEY}" "MadeFolder"
  ${EndIf}
FunctionEnd

Section "Hatchlex"
  Call FindMadeFolder
  ; An earlier Hatchlex goes first, entry, files and types, so one is left.
  ${If} ${FileExists} "$INSTDIR\uninstall.exe"
    ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
    Delete "$INSTDIR\uninstall.exe"
  ${EndIf}
  SetOutPath "$INSTDIR"
  ; Explorer may hold the old server loaded: it goes when Windows restarts.
  ${If} ${FileExists} "$INSTDIR\hatchlex_explorer.dll"
    Rename "$INSTDIR\hatchlex_explorer.dll" "$INSTDIR\hatchlex_explorer.dll.old"
    Delete /REBOOTOK "$INSTDIR\hatchlex_explorer.dll.old"
  ${EndIf}
  File "${FILES}/hatchlex.exe"
  File "${FILES}/hatchlex-egg.exe"
  File "${FILES}/hatchlex_explorer.dll"
  File "${FILES}/LICENSE.txt"
  SetOutPath "$INSTDIR\notices"
  File "${FILES}/notices/*.txt"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\hatchlex.exe" "" "$INSTDIR\hatchlex.exe" 0 SW_SHOWNORMAL "" "$(ShortcutComment)"
  StrCpy $0 "$SMPROGRAMS\${PRODUCT}.lnk"
  StrCpy $1 "${APP_ID}"
  Call SetShortcutAppId

  !insertmacro UseContext $MachineClasses
  !insertmacro RegisterClass "${EGG_THUMBNAIL_CLASS}" "Hatchlex egg thumbnails"
  !insertmacro RegisterClass "${OPEN_TOGETHER_CLASS}" "Hatchlex opens files together"
  !insertmacro RegisterType ".egg" "${EGG_TYPE}" "$(EggType)" 101
  !insertmacro RegisterType ".gen" "${GENETICS_TYPE}" "$(GeneticsType)" 102
  WriteRegStr SHCTX "Software\Classes\${EGG_TYPE}\ShellEx\${THUMBNAIL_HANDLER}" "" "${EGG_THUMBNAIL_CLASS}"
  ReadRegStr $R2 HKCR ".egg\ShellEx\${THUMBNAIL_HANDLER}" ""
  ${If} $R2 == ""
    WriteRegStr SHCTX "Software\Classes\.egg\ShellEx\${THUMBNAIL_HANDLER}" "" "${EGG_THUMBNAIL_CLASS}"
  ${EndIf}
  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'

  ; In "Apps & features".
  !insertmacro UseContext $ForAll
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\hatchlex.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "MachineClasses" "$MachineClasses"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "MadeFolder" "$MadeFolder"
  ${GetSize} "$INSTDIR" "/S=0K" $R0 $R1 $R2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $R0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
  ; For all users where it was installed among them.
  StrCpy $ForAll 0
  ReadRegStr $R0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $R0 == $INSTDIR
    StrCpy $ForAll 1
    SetShellVarContext all
  ${EndIf}
  ReadRegStr $MachineClasses SHCTX "${UNINSTALL_KEY}" "MachineClasses"
  ${If} $MachineClasses == ""
    StrCpy $MachineClasses $ForAll
  ${EndIf}
FunctionEnd

Section "Uninstall"
  !insertmacro UseContext $MachineClasses
  !insertmacro UnregisterType ".egg" "${EGG_TYPE}"
  !insertmacro UnregisterType ".gen" "${GENETICS_TYPE}"
  ReadRegStr $R2 SHCTX "Software\Classes\.egg\ShellEx\${THUMBNAIL_HANDLER}" ""
  ${If} $R2 == "${EGG_THUMBNAIL_CLASS}"
    DeleteRegKey SHCTX "Software\Classes\.egg\ShellEx\${THUMBNAIL_HANDLER}"
  ${EndIf}
  DeleteRegKey /ifempty SHCTX "Software\Classes\.egg\ShellEx"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.egg"
  DeleteRegKey SHCTX "Software\Classes\CLSID\${EGG_THUMBNAIL_CLASS}"
  DeleteRegKey SHCTX "Software\Classes\CLSID\${OPEN_TOGETHER_CLASS}"
  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'

  !insertmacro UseContext $ForAll
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$INSTDIR\hatchlex.exe"
  Delete "$INSTDIR\hatchlex-egg.exe"
  Delete /REBOOTOK "$INSTDIR\hatchlex_explorer.dll"
  Delete /REBOOTOK "$INSTDIR\hatchlex_explorer.dll.old"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\notices\*.txt"
  RMDir "$INSTDIR\notices"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; The folders above it that were made for Hatchlex, up to the uppermost,
  ; each where it is left empty.
  ReadRegStr $R0 SHCTX "${UNINSTALL_KEY}" "MadeFolder"
  StrLen $R1 $R0
  StrCpy $R2 $INSTDIR $R1
  StrCpy $R3 $INSTDIR 1 $R1
  ${If} $R0 != ""
  ${AndIf} $R2 == $R0
  ${AndIf} $R3 == "\"
    StrCpy $R2 $INSTDIR
    ${Do}
      ${GetParent} $R2 $R2
      RMDir $R2
      StrLen $R3 $R2
    ${LoopUntil} $R3 <= $R1
  ${EndIf}
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
