<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>gx5::TAnimation</name>
    <message>
        <source>Flash %1</source>
        <translation>Záblesk %1</translation>
    </message>
    <message>
        <source>Sequence %1</source>
        <translation>Sekvence %1</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>neuloženo</translation>
    </message>
    <message>
        <source>normal speed, %1 ms a step</source>
        <translation>normální rychlost, %1 ms na krok</translation>
    </message>
    <message>
        <source>1/%1 speed, %2 ms a step</source>
        <translation>rychlost 1/%1, %2 ms na krok</translation>
    </message>
</context>
<context>
    <name>gx5::TApplication</name>
    <message>
        <source>Unexpected failure</source>
        <translation>Neočekávané selhání</translation>
    </message>
    <message>
        <source>gx5sim: cannot open a window on this Wayland desktop: install the package qt6-wayland (or run the program under XWayland with DISPLAY set)</source>
        <translation>gx5sim: na této ploše Wayland nelze otevřít okno: nainstalujte balíček qt6-wayland (nebo program spusťte pod XWaylandem s nastaveným DISPLAY)</translation>
    </message>
    <message>
        <source>gx5sim: no display to open a window on: run it in a desktop session, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland); --report, --check and the exports need none</source>
        <translation>gx5sim: není obrazovka, kde otevřít okno: spusťte program v grafickém sezení nebo nastavte DISPLAY (X11) či WAYLAND_DISPLAY (Wayland); --report, --check a exporty žádnou nepotřebují</translation>
    </message>
</context>
<context>
    <name>gx5::TClientArea</name>
    <message>
        <source>Green lamp</source>
        <translation>Zelená lampa</translation>
    </message>
    <message>
        <source>Red lamp</source>
        <translation>Červená lampa</translation>
    </message>
    <message>
        <source>Flash 1 lamp</source>
        <translation>Lampa záblesku 1</translation>
    </message>
    <message>
        <source>Flash 2 lamp</source>
        <translation>Lampa záblesku 2</translation>
    </message>
    <message>
        <source>Small red lamp</source>
        <translation>Malá červená lampa</translation>
    </message>
    <message>
        <source>Flash 1 lamp, right</source>
        <translation>Lampa záblesku 1, pravá</translation>
    </message>
    <message>
        <source>Sequence %1</source>
        <translation>Sekvence %1</translation>
    </message>
    <message>
        <source>Sequence %1, %2 text</source>
        <translation>Sekvence %1, text %2</translation>
    </message>
    <message>
        <source>%1, step %2</source>
        <translation>%1, krok %2</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>nesvítí</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>svítí</translation>
    </message>
    <message>
        <source>Flash %1</source>
        <translation>Záblesk %1</translation>
    </message>
</context>
<context>
    <name>gx5::TCommandLine</name>
    <message>
        <source>Simulator and editor for the flash sequences of the Glimmerix Light Unit (GX-5, GX-5X, GX-5XL).</source>
        <translation>Simulátor a editor sekvencí záblesků světelné jednotky Glimmerix Light Unit (GX-5, GX-5X, GX-5XL).</translation>
    </message>
    <message>
        <source>Write sequence N of FILE as an animation of the lamps into OUT, a .gif or .webp file, without a window, and exit.</source>
        <translation>Zapíše sekvenci N ze SOUBORU jako animaci lamp do VÝSTUPU, souboru .gif nebo .webp, bez okna, a skončí.</translation>
    </message>
    <message>
        <source>Write the pattern sheet of FILE into OUT, a PDF file, without a window, and exit.</source>
        <translation>Zapíše list vzorů SOUBORU do VÝSTUPU, souboru PDF, bez okna, a skončí.</translation>
    </message>
    <message>
        <source>A set file to load at start-up.</source>
        <translation>Soubor sady načtený při spuštění.</translation>
    </message>
    <message>
        <source>give the set file to export</source>
        <translation>zadejte soubor sady k exportu</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standardní výstup</translation>
    </message>
    <message>
        <source>%1; see --help</source>
        <translation>%1; viz --help</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>neznámá volba %1</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 a %2 nelze zadat zároveň</translation>
    </message>
    <message>
        <source>--sequence goes only with --export-animation</source>
        <translation>--sequence patří jen k --export-animation</translation>
    </message>
    <message>
        <source>one set file only, not also %1</source>
        <translation>jen jeden soubor sady, ne ještě %1</translation>
    </message>
    <message>
        <source>unknown rule &quot;%1&quot; (the rules: %2)</source>
        <translation>neznámé pravidlo „%1“ (pravidla: %2)</translation>
    </message>
    <message>
        <source>give the set files to check</source>
        <translation>zadejte soubory sad ke kontrole</translation>
    </message>
    <message>
        <source>Print the figures of the set files FILE… as tab-separated values, without a window, and exit: 0 when every text parses, 1 otherwise.</source>
        <translation>Vypíše údaje souborů sad SOUBOR… jako hodnoty oddělené tabulátory, bez okna, a skončí: 0, když lze přečíst každý text, jinak 1.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Zobrazí tuto nápovědu a skončí.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Zobrazí verzi a skončí.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>SOUBOR</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>VÝSTUP</translation>
    </message>
    <message>
        <source>RULE</source>
        <translation>PRAVIDLO</translation>
    </message>
    <message>
        <source>FIRST</source>
        <translation>PRVNÍ</translation>
    </message>
    <message>
        <source>give the second set file to compare with</source>
        <translation>zadejte druhý soubor sady k porovnání</translation>
    </message>
    <message>
        <source>two set files only, not also %1</source>
        <translation>jen dva soubory sad, ne ještě %1</translation>
    </message>
    <message>
        <source>The sequence to export, 0 to 7, or all: one file for each, named as OUT with -0 to -7 before its suffix (0).</source>
        <translation>Sekvence k exportu, 0 až 7, nebo all: soubor pro každou, pojmenovaný jako VÝSTUP s -0 až -7 před příponou (0).</translation>
    </message>
    <message>
        <source>--sequence takes one digit from 0 to 7, or all, not &quot;%1&quot;</source>
        <translation>--sequence bere jednu číslici od 0 do 7 nebo all, ne „%1“</translation>
    </message>
    <message>
        <source>Write all eight sequences of FILE as the Set Overview shows them, playing in step, as one animation into OUT, a .gif or .webp file, without a window, and exit.</source>
        <translation>Zapíše všech osm sekvencí SOUBORU, jak je ukazuje Přehled sady, hrající v kroku, jako jednu animaci do VÝSTUPU, souboru .gif nebo .webp, bez okna, a skončí.</translation>
    </message>
    <message>
        <source>Write the simulator as one web page with the Set of FILE inside into OUT, an .html file that plays, checks and saves the Set in any browser, without a window, and exit.</source>
        <translation>Zapíše simulátor jako jednu webovou stránku se sadou ze SOUBORU do OUT, souboru .html, který sadu v libovolném prohlížeči přehrává, kontroluje a ukládá, bez okna, a skončí.</translation>
    </message>
    <message>
        <source>With --report or --check: read the names of the set files from LIST, one a line, or from standard input when LIST is -; every line of the output then starts with its file.</source>
        <translation>S --report nebo --check: názvy souborů sad se čtou ze seznamu LIST, jeden na řádek, nebo ze standardního vstupu, je-li LIST -; každý řádek výstupu pak začíná svým souborem.</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LIST</translation>
    </message>
    <message>
        <source>With --files-from: the names in LIST end with a NUL byte, not a line end, as find -print0 writes them.</source>
        <translation>S --files-from: názvy v seznamu LIST končí bajtem NUL, ne koncem řádku, jak je zapisuje find -print0.</translation>
    </message>
    <message>
        <source>Compare the set files FIRST and SECOND by the steps they play and print each sequence and channel whose text or steps differ as tab-separated values, without a window: exit 0 when no sequence plays differently, 1 when one does, 2 when a file cannot be read or the output cannot be written.</source>
        <translation>Porovná soubory sad FIRST a SECOND podle přehrávaných kroků a vypíše každou sekvenci a kanál, jejichž text nebo kroky se liší, jako hodnoty oddělené tabulátory, bez okna: skončí s 0, když se žádná sekvence nepřehrává jinak, s 1, když ano, s 2, když soubor nelze přečíst nebo výstup nelze zapsat.</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nemá hodnotu</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>chybí hodnota za &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--files-from goes only with --report or --check</source>
        <translation>--files-from patří jen k --report nebo --check</translation>
    </message>
    <message>
        <source>--null goes only with --files-from</source>
        <translation>--null patří jen k --files-from</translation>
    </message>
    <message>
        <source>%1 can be given only once</source>
        <translation>%1 lze zadat jen jednou</translation>
    </message>
    <message>
        <source>Read rules of your own from RULES, a text of [name] sections with for, source, flashes_per_minute, both_flashes_per_minute, pulses_per_second, effective_intensity_percent (each A..B, A.. or ..B) and steady (fails or allowed): --check takes their names too; without --check, list every rule as tab-separated values and exit.</source>
        <translation>Načte vlastní pravidla ze souboru RULES, textu s oddíly [název] s klíči for, source, flashes_per_minute, both_flashes_per_minute, pulses_per_second, effective_intensity_percent (každý A..B, A.. nebo ..B) a steady (fails nebo allowed): --check přijímá i jejich názvy; bez --check vypíše všechna pravidla jako hodnoty oddělené tabulátory a skončí.</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>RULES</translation>
    </message>
    <message>
        <source>--rules alone lists the rules and takes no set file</source>
        <translation>--rules samo vypisuje pravidla a nebere soubor sady</translation>
    </message>
    <message>
        <source>--rules goes only with --check, or alone</source>
        <translation>--rules patří jen k --check, nebo samo</translation>
    </message>
    <message>
        <source>Not a regular file or pipe</source>
        <translation>Není to běžný soubor ani roura</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>Soubor je příliš velký</translation>
    </message>
    <message>
        <source>a name holds a NUL byte; a list of names that end with NUL (find -print0) needs --null</source>
        <translation>název obsahuje bajt NUL; seznam názvů zakončených NUL (find -print0) potřebuje --null</translation>
    </message>
    <message>
        <source>Write the simulator as a web site to publish on any static host and install from there into the folder DIR (made if missing): index.html, with the Set of FILE inside when FILE is given, its manifest, its offline worker and its icons; without a window, and exit. The site is written whole or not at all; a file of DIR that no export of this program wrote is not replaced without --force.</source>
        <translation>Zapíše simulátor jako web k vystavení na jakémkoli statickém serveru a k instalaci odtud do složky DIR (vytvoří ji, chybí-li): index.html, se sadou ze SOUBORU uvnitř, je-li SOUBOR zadán, jeho manifest, jeho pracovní proces pro provoz bez sítě a jeho ikony; bez okna, a skončí. Web se zapíše celý, nebo vůbec; soubor ve složce DIR, který nezapsal export tohoto programu, nahradí jen s --force.</translation>
    </message>
    <message>
        <source>With --export-site: replace files of DIR that no export of this program wrote.</source>
        <translation>S --export-site: nahradí soubory ve složce DIR, které nezapsal export tohoto programu.</translation>
    </message>
    <message>
        <source>--force goes only with --export-site</source>
        <translation>--force patří jen k --export-site</translation>
    </message>
    <message>
        <source>no export of this program wrote it; nothing written (--force replaces it)</source>
        <translation>nezapsal ho export tohoto programu; nic nezapsáno (--force ho nahradí)</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>Check the set files FILE… against RULE (warning, hazard, emergency, screen, anticollision, fire-alarm, or a rule of --rules) and print the verdicts as tab-separated values, without a window: exit 0 when everything passes, 1 when anything fails, 2 when a file cannot be read or the output cannot be written.</source>
        <translation>Zkontroluje soubory sad FILE… podle pravidla RULE (warning, hazard, emergency, screen, anticollision, fire-alarm nebo pravidlo z --rules) a vypíše verdikty jako hodnoty oddělené tabulátory, bez okna: návratový kód 0, když vše vyhoví, 1, když něco nevyhoví, 2, když soubor nelze přečíst nebo výstup nelze zapsat.</translation>
    </message>
    <message>
        <source>With --report, --check or --export-animation, instead of set files: the system of units in SYSTEM, a .gx5system file of [name] sections with set and sequence (or flash1 and flash2), offset (0 to 15, or free) and sector (A..B degrees clockwise from straight ahead); a report or check has a line for each piece of the circle the sectors cut it into.</source>
        <translation>S --report, --check nebo --export-animation místo souborů sad: soustava jednotek v SYSTEM, souboru .gx5system s oddíly [název] s klíči set a sequence (nebo flash1 a flash2), offset (0 až 15, nebo free) a sector (A..B stupňů po směru hodin od přímého směru vpřed); zpráva či kontrola má řádek pro každý výsek kruhu, na který ho sektory rozdělí.</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SYSTEM</translation>
    </message>
    <message>
        <source>With --export-animation and --system: the direction to see the system from, in degrees clockwise from straight ahead (0).</source>
        <translation>S --export-animation a --system: směr, ze kterého se na soustavu díváme, ve stupních po směru hodin od přímého směru vpřed (0).</translation>
    </message>
    <message>
        <source>DEG</source>
        <translation>DEG</translation>
    </message>
    <message>
        <source>--direction goes only with --export-animation and --system</source>
        <translation>--direction lze použít jen s --export-animation a --system</translation>
    </message>
    <message>
        <source>--direction takes degrees from 0 to below 360, not &quot;%1&quot;</source>
        <translation>--direction přijímá stupně od 0 do méně než 360, ne „%1“</translation>
    </message>
    <message>
        <source>--system goes only with --report, --check or --export-animation</source>
        <translation>--system lze použít jen s --report, --check nebo --export-animation</translation>
    </message>
    <message>
        <source>--system takes the place of set files; give no set file</source>
        <translation>--system nahrazuje soubory sad; nezadávejte soubor sady</translation>
    </message>
    <message>
        <source>--sequence does not go with --system: each unit names its own</source>
        <translation>--sequence nelze použít s --system: každá jednotka uvádí svou</translation>
    </message>
    <message>
        <source>no such rule</source>
        <translation>takové pravidlo neexistuje</translation>
    </message>
</context>
<context>
    <name>gx5::TExportFiles</name>
    <message>
        <source>Export Animation</source>
        <translation>Export animace</translation>
    </message>
    <message>
        <source>Export Pattern Sheet</source>
        <translation>Export listu vzorů</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animace</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Dokumenty PDF</translation>
    </message>
    <message>
        <source>The name must end in %1</source>
        <translation>Název musí končit na %1</translation>
    </message>
    <message>
        <source>The name must end in %1 or %2</source>
        <translation>Název musí končit na %1 nebo %2</translation>
    </message>
    <message>
        <source>Export Web Page</source>
        <translation>Export webové stránky</translation>
    </message>
    <message>
        <source>Web pages</source>
        <translation>Webové stránky</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Nahradit soubor</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 už existuje.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Chcete jej nahradit?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Nahradit</translation>
    </message>
    <message>
        <source>Export Web Site</source>
        <translation>Export webu</translation>
    </message>
</context>
<context>
    <name>gx5::TFigureWords</name>
    <message>
        <source>dark</source>
        <translation>nesvítí</translation>
    </message>
    <message>
        <source>one channel</source>
        <translation>jeden kanál</translation>
    </message>
    <message>
        <source>together</source>
        <translation>současně</translation>
    </message>
    <message>
        <source>alternate</source>
        <translation>střídavě</translation>
    </message>
    <message>
        <source>partly together</source>
        <translation>částečně současně</translation>
    </message>
</context>
<context>
    <name>gx5::TFileVerdict</name>
    <message>
        <source>%1 was not loaded: %2.</source>
        <translation>%1 nebyl načten: %2.</translation>
    </message>
    <message>
        <source>%1: %2. Each of its lines was read up to its first NUL byte; Undo gives back the Set from before.</source>
        <translation>%1: %2. Každý jeho řádek byl načten po první bajt NUL; Zpět vrátí předchozí sadu.</translation>
    </message>
    <message>
        <source>it is not a set file: it holds a NUL byte, as a picture, a document, an archive or a program does</source>
        <translation>není to soubor sady: obsahuje bajt NUL jako obrázek, dokument, archiv nebo program</translation>
    </message>
    <message>
        <source>its first 16 lines are longer than 64 MiB</source>
        <translation>jeho prvních 16 řádků je delších než 64 MiB</translation>
    </message>
</context>
<context>
    <name>gx5::TForm1</name>
    <message>
        <source>The Set has changes that are not saved.</source>
        <translation>Sada má neuložené změny.</translation>
    </message>
    <message>
        <source>The steps of sequence %1 are not applied.</source>
        <translation>Kroky sekvence %1 nejsou uloženy do sady.</translation>
    </message>
    <message>
        <source>Save the Set before closing?</source>
        <translation>Uložit sadu před zavřením?</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Posun doleva</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Posun doprava</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertovat</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Select Sequence</source>
        <translation>Výběr sekvence</translation>
    </message>
    <message>
        <source>Toggle Step</source>
        <translation>Přepnutí kroku</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Load Set</source>
        <translation>Načtení sady</translation>
    </message>
    <message>
        <source>About GX-5 Simulator</source>
        <translation>O programu GX-5 Simulator</translation>
    </message>
    <message>
        <source>&lt;h3&gt;GX-5 Simulator %1&lt;/h3&gt;&lt;p&gt;Edit and play the flash sequences of the Glimmerix Light Unit (GX-5, GX-5X, GX-5XL).&lt;/p&gt;&lt;p&gt;Released under the MIT License.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;GX-5 Simulator %1&lt;/h3&gt;&lt;p&gt;Úpravy a přehrávání sekvencí záblesků světelné jednotky Glimmerix Light Unit (GX-5, GX-5X, GX-5XL).&lt;/p&gt;&lt;p&gt;Vydáno pod licencí MIT.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>O Qt</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Swap Flash 1 and Flash 2</source>
        <translation>Prohození záblesků 1 a 2</translation>
    </message>
    <message>
        <source>Paste into %1</source>
        <translation>Vložení do %1</translation>
    </message>
    <message>
        <source>Paste Sequence</source>
        <translation>Vložení sekvence</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>The clipboard holds more than %L1 characters, more than a paste takes.</source>
        <translation>Schránka obsahuje více než %L1 znaků, víc, než vložení přijme.</translation>
    </message>
    <message>
        <source>Steps not applied</source>
        <translation>Kroky nejsou uloženy do sady</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Vzor %1</translation>
    </message>
    <message>
        <source>The clipboard holds no text to paste.</source>
        <translation>Schránka neobsahuje žádný text k vložení.</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not hand over its text in time.</source>
        <translation>Program, který drží schránku, nepředal její text včas.</translation>
    </message>
    <message>
        <source>An earlier paste is still waiting for the clipboard.</source>
        <translation>Předchozí vložení stále čeká na schránku.</translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation>Nic nebylo vloženo.</translation>
    </message>
    <message>
        <source>Reads a Set of 8 flash sequences from a file</source>
        <translation>Přečte sadu 8 sekvencí záblesků ze souboru</translation>
    </message>
    <message>
        <source>Saves the Set of 8 flash sequences to a file</source>
        <translation>Uloží sadu 8 sekvencí záblesků do souboru</translation>
    </message>
    <message>
        <source>Choice from the Set of flash sequences to show and edit</source>
        <translation>Výběr ze sady sekvencí záblesků pro zobrazení a úpravy</translation>
    </message>
    <message>
        <source>Stores the current flash sequence in the Set</source>
        <translation>Uloží aktuální sekvenci záblesků do sady</translation>
    </message>
    <message>
        <source>&amp;Apply and Save</source>
        <translation>&amp;Použít a uložit</translation>
    </message>
    <message>
        <source>The steps of sequence %1 are not applied either. Apply them and save the Set before closing?</source>
        <translation>Ani kroky sekvence %1 nejsou použity. Použít je a uložit sadu před zavřením?</translation>
    </message>
    <message>
        <source>Apply them and save the Set before closing?</source>
        <translation>Použít je a uložit sadu před zavřením?</translation>
    </message>
    <message>
        <source>Rules From File</source>
        <translation>Pravidla ze souboru</translation>
    </message>
    <message>
        <source>Rules (*.txt *.ini *.rules);;All files (*)</source>
        <translation>Pravidla (*.txt *.ini *.rules);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>The rules file was not read, and none of its rules is used:</source>
        <translation>Soubor pravidel nebyl načten a žádné z jeho pravidel se nepoužije:</translation>
    </message>
    <message>
        <source>Open System</source>
        <translation>Otevřít soustavu</translation>
    </message>
    <message>
        <source>System files (%1)</source>
        <translation>Soubory soustav (%1)</translation>
    </message>
</context>
<context>
    <name>gx5::TMenuBar</name>
    <message>
        <source>&amp;Load Set…</source>
        <translation>&amp;Načíst sadu…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Uložit &amp;jako…</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportovat</translation>
    </message>
    <message>
        <source>&amp;Animation…</source>
        <translation>&amp;Animaci…</translation>
    </message>
    <message>
        <source>Pattern &amp;Sheet (PDF)…</source>
        <translation>&amp;List vzorů (PDF)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Tisk…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>U&amp;končit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Z&amp;novu</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Vložit</translation>
    </message>
    <message>
        <source>Set &amp;Overview</source>
        <translation>&amp;Přehled sady</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Použít</translation>
    </message>
    <message>
        <source>S&amp;wap Flash 1 and Flash 2</source>
        <translation>P&amp;rohodit záblesky 1 a 2</translation>
    </message>
    <message>
        <source>&amp;Normal Speed</source>
        <translation>&amp;Normální rychlost</translation>
    </message>
    <message>
        <source>1/&amp;2 Speed</source>
        <translation>&amp;1/2 rychlosti</translation>
    </message>
    <message>
        <source>1/&amp;4 Speed</source>
        <translation>1/&amp;4 rychlosti</translation>
    </message>
    <message>
        <source>1/&amp;8 Speed</source>
        <translation>1/&amp;8 rychlosti</translation>
    </message>
    <message>
        <source>&amp;Hold</source>
        <translation>&amp;Pozastavit</translation>
    </message>
    <message>
        <source>Step &amp;Forward</source>
        <translation>Krok &amp;vpřed</translation>
    </message>
    <message>
        <source>Step &amp;Back</source>
        <translation>Kro&amp;k vzad</translation>
    </message>
    <message>
        <source>&amp;About GX-5 Simulator</source>
        <translation>&amp;O programu GX-5 Simulator</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>O &amp;Qt</translation>
    </message>
    <message>
        <source>Rotate &amp;Left</source>
        <translation>Cyklicky posunout do&amp;leva</translation>
    </message>
    <message>
        <source>Rotate &amp;Right</source>
        <translation>Cyklicky posunout dop&amp;rava</translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>&amp;Invertovat</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>&amp;Vymazat</translation>
    </message>
    <message>
        <source>&amp;Copy Flash %1</source>
        <translation>&amp;Kopírovat záblesk %1</translation>
    </message>
    <message>
        <source>&amp;Paste into Flash %1</source>
        <translation>Vl&amp;ožit do záblesku %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úpr&amp;avy</translation>
    </message>
    <message>
        <source>&amp;Steps</source>
        <translation>&amp;Kroky</translation>
    </message>
    <message>
        <source>&amp;Playback</source>
        <translation>&amp;Přehrávání</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazení</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>Flash &amp;%1</source>
        <translation>Záblesk &amp;%1</translation>
    </message>
    <message>
        <source>Pa&amp;tterns</source>
        <translation>&amp;Vzory</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Otevřít ne&amp;dávné</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Vyprázdnit nabídku</translation>
    </message>
    <message>
        <source>%1 (%2 a minute)</source>
        <translation>%1 (%2 za minutu)</translation>
    </message>
    <message>
        <source>Co&amp;mpare With…</source>
        <translation>Po&amp;rovnat s…</translation>
    </message>
    <message>
        <source>Set &amp;Overview Animation…</source>
        <translation>Animaci &amp;přehledu sady…</translation>
    </message>
    <message>
        <source>&amp;Web Page…</source>
        <translation>&amp;Webová stránka…</translation>
    </message>
    <message>
        <source>S&amp;hare Link…</source>
        <translation>S&amp;dílet odkaz…</translation>
    </message>
    <message>
        <source>Web Si&amp;te…</source>
        <translation>W&amp;eb…</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>Open S&amp;ystem…</source>
        <translation>Otevřít &amp;soustavu…</translation>
    </message>
    <message>
        <source>&amp;New System…</source>
        <translation>&amp;Nová soustava…</translation>
    </message>
</context>
<context>
    <name>gx5::TOnDemand</name>
    <message>
        <source>%1 belongs to another version</source>
        <translation>%1 patří k jiné verzi</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 chybí</translation>
    </message>
    <message>
        <source>Exports and printing are not available: %1</source>
        <translation>Export a tisk nejsou k dispozici: %1</translation>
    </message>
    <message>
        <source>%1 is not the one this program was built with</source>
        <translation>%1 není ten, se kterým byl tento program sestaven</translation>
    </message>
</context>
<context>
    <name>gx5::TPatternRules</name>
    <message>
        <source>warning lamps</source>
        <translation>výstražná světla</translation>
    </message>
    <message>
        <source>hazard warning flashers</source>
        <translation>výstražná přerušovaná světla</translation>
    </message>
    <message>
        <source>SAE J945, as FMVSS 108 uses it</source>
        <translation>SAE J945, jak ji používá FMVSS 108</translation>
    </message>
    <message>
        <source>emergency vehicle lights</source>
        <translation>světla vozidel záchranných služeb</translation>
    </message>
    <message>
        <source>flashing content on a screen (the program&apos;s window and animations)</source>
        <translation>blikající obsah na obrazovce (okno programu a animace)</translation>
    </message>
    <message>
        <source>aircraft anticollision lights</source>
        <translation>protisrážková světla letadel</translation>
    </message>
    <message>
        <source>14 CFR 23.1401, 25.1401, 27.1401 and 29.1401</source>
        <translation>14 CFR 23.1401, 25.1401, 27.1401 a 29.1401</translation>
    </message>
    <message>
        <source>fire alarm strobes seen together</source>
        <translation>výstražné záblesky požární signalizace viděné spolu</translation>
    </message>
    <message>
        <source>NFPA 72, 18.5.3</source>
        <translation>NFPA 72, 18.5.3</translation>
    </message>
</context>
<context>
    <name>gx5::TPatternSheet</name>
    <message>
        <source>steady, lit on every step</source>
        <translation>trvale, svítí v každém kroku</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>nesvítí</translation>
    </message>
    <message>
        <source>GX-5 Light Unit: flash sequences</source>
        <translation>GX-5 Light Unit: sekvence záblesků</translation>
    </message>
    <message>
        <source>Set not saved in a file</source>
        <translation>Sada není uložena v souboru</translation>
    </message>
    <message>
        <source>Set file: %1</source>
        <translation>Soubor sady: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Sequence %1</source>
        <translation>Sekvence %1</translation>
    </message>
    <message>
        <source>Flash %1</source>
        <translation>Záblesk %1</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(prázdný)</translation>
    </message>
    <message>
        <source>does not parse: plays dark</source>
        <translation>nelze přečíst: nesvítí</translation>
    </message>
    <message>
        <source>Flash %1: %2</source>
        <translation>Záblesk %1: %2</translation>
    </message>
    <message>
        <source>%1: pass (%2)</source>
        <translation>%1: vyhovuje (%2)</translation>
    </message>
    <message>
        <source>%1: fail (%2)</source>
        <translation>%1: nevyhovuje (%2)</translation>
    </message>
    <message>
        <source>Both channels: %1</source>
        <translation>Oba kanály: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n pulse(s)</source>
        <translation>
            <numerusform>%n puls</numerusform>
            <numerusform>%n pulzy</numerusform>
            <numerusform>%n pulzů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flash(es)</source>
        <translation>
            <numerusform>%n záblesk</numerusform>
            <numerusform>%n záblesky</numerusform>
            <numerusform>%n záblesků</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ms a step, %2 ms a cycle</source>
        <translation>%1 ms na krok, %2 ms na cyklus</translation>
    </message>
    <message>
        <source>%1, %2 a second, %3 % lit, %4 % effective</source>
        <translation>%1, %2 za sekundu, svítí %3 %, účinně %4 %</translation>
    </message>
</context>
<context>
    <name>gx5::TPatterns</name>
    <message>
        <source>Single Flash</source>
        <translation>Jednoduchý záblesk</translation>
    </message>
    <message>
        <source>Single Flash, Fast</source>
        <translation>Jednoduchý záblesk, rychlý</translation>
    </message>
    <message>
        <source>Double Flash</source>
        <translation>Dvojitý záblesk</translation>
    </message>
    <message>
        <source>Double Flash, Fast</source>
        <translation>Dvojitý záblesk, rychlý</translation>
    </message>
    <message>
        <source>Triple Flash</source>
        <translation>Trojitý záblesk</translation>
    </message>
    <message>
        <source>Quad Flash</source>
        <translation>Čtyřnásobný záblesk</translation>
    </message>
    <message>
        <source>Three a Second</source>
        <translation>Tři za sekundu</translation>
    </message>
    <message>
        <source>Wig-Wag</source>
        <translation>Střídavě</translation>
    </message>
    <message>
        <source>Wig-Wag, Fast</source>
        <translation>Střídavě, rychle</translation>
    </message>
    <message>
        <source>Wig-Wag, Double Flash</source>
        <translation>Střídavě, dvojitý záblesk</translation>
    </message>
    <message>
        <source>Wig-Wag, Quad Flash</source>
        <translation>Střídavě, čtyřnásobný záblesk</translation>
    </message>
    <message>
        <source>Both Together, Double Flash</source>
        <translation>Oba současně, dvojitý záblesk</translation>
    </message>
    <message>
        <source>Both Together, Slow</source>
        <translation>Oba současně, pomalu</translation>
    </message>
    <message>
        <source>Steady</source>
        <translation>Trvale</translation>
    </message>
</context>
<context>
    <name>gx5::TSetFileError</name>
    <message>
        <source>This is the set file itself: nothing was written</source>
        <translation>To je sám soubor sady: nic nebylo zapsáno</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nedostatek paměti</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Není to běžný soubor</translation>
    </message>
    <message>
        <source>The file is too large to keep a copy of while saving over it</source>
        <translation>Soubor je příliš velký na to, aby se při přepsání uchovala jeho kopie</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>Soubor je příliš velký</translation>
    </message>
</context>
<context>
    <name>gx5::TSetFiles</name>
    <message>
        <source>Compare With Set File</source>
        <translation>Porovnat se souborem sady</translation>
    </message>
</context>
<context>
    <name>gx5::TSetOverview</name>
    <message>
        <source>Set Overview</source>
        <translation>Přehled sady</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sekvence</translation>
    </message>
    <message>
        <source>Flash 1 and Flash 2, steps 1-16</source>
        <translation>Záblesk 1 a záblesk 2, kroky 1–16</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Údaje</translation>
    </message>
    <message>
        <source>Flash %1: steady, lit on every step</source>
        <translation>Záblesk %1: trvale, svítí v každém kroku</translation>
    </message>
    <message>
        <source>Flash %1: dark</source>
        <translation>Záblesk %1: nesvítí</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>neuloženo do sady</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 až %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>step %1</source>
        <translation>krok %1</translation>
    </message>
    <message>
        <source>steps %1</source>
        <translation>kroky %1</translation>
    </message>
    <message>
        <source>Flash %1: %2 lit; %3, %4 a second</source>
        <translation>Záblesk %1: svítí %2; %3, %4 za sekundu</translation>
    </message>
    <message>
        <source>A text that starts with &quot;$&quot; must go on with one to eight hexadecimal digits (0-9, A-F). Until it does, the whole sequence plays dark.</source>
        <translation>Text začínající znakem „$“ musí pokračovat jednou až osmi šestnáctkovými číslicemi (0–9, A–F). Dokud tomu tak není, celá sekvence nesvítí.</translation>
    </message>
    <message>
        <source>Warning lamps commonly flash 1 to 4 times a second; this is a hint only.</source>
        <translation>Výstražné lampy obvykle blikají 1 až 4krát za sekundu; je to jen upozornění.</translation>
    </message>
    <message>
        <source>The rows differ from the Set: Apply stores them, choosing another sequence drops them.</source>
        <translation>Řádky se liší od sady: Použít je uloží, výběr jiné sekvence je zahodí.</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Pravidlo</translation>
    </message>
    <message>
        <source>Check each sequence against the numbers of a rule for lamps. A check of the figures, not a certification.</source>
        <translation>Zkontroluje každou sekvenci podle čísel pravidla pro svítilny. Kontrola údajů, ne certifikace.</translation>
    </message>
    <message>
        <source>No rule</source>
        <translation>Bez pravidla</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>vyhovuje</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>nevyhovuje</translation>
    </message>
    <message>
        <source>Sequence %1: %2</source>
        <translation>Sekvence %1: %2</translation>
    </message>
    <message>
        <source>✖ Flash %1 text does not parse</source>
        <translation>✖ Text záblesku %1 nelze přečíst</translation>
    </message>
    <message>
        <source>End Comparison</source>
        <translation>Ukončit porovnání</translation>
    </message>
    <message>
        <source>Set Overview — compared with %1</source>
        <translation>Přehled sady — porovnání s %1</translation>
    </message>
    <message>
        <source>≠ plays differently in %1</source>
        <translation>≠ v %1 hraje jinak</translation>
    </message>
    <message>
        <source>= same steps as %1, other text</source>
        <translation>= stejné kroky jako v %1, jiný text</translation>
    </message>
    <message>
        <source>= the same as in %1</source>
        <translation>= stejné jako v %1</translation>
    </message>
    <message>
        <source>Flash %1</source>
        <translation>Záblesk %1</translation>
    </message>
    <message>
        <source>compared with %1</source>
        <translation>porovnáno s %1</translation>
    </message>
    <message>
        <source>Flash %1: %2, %3/s, %4 % lit</source>
        <translation>Záblesk %1: %2, %3/s, svítí %4 %</translation>
    </message>
    <message>
        <source>effective %1 % / %2 %</source>
        <translation>účinně %1 % / %2 %</translation>
    </message>
    <message>
        <source>Rules From File…</source>
        <translation>Pravidla ze souboru…</translation>
    </message>
    <message>
        <source>%1 holds no rule.</source>
        <translation>%1 neobsahuje žádné pravidlo.</translation>
    </message>
</context>
<context>
    <name>gx5::TStepMarks</name>
    <message>
        <source>Playing step</source>
        <translation>Přehrávaný krok</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Krok %1</translation>
    </message>
</context>
<context>
    <name>gx5::TSystemExports</name>
    <message>
        <source>Seen from %1° (%2): no unit lights this direction</source>
        <translation>Pohled z %1° (%2): tento směr nesvítí žádná jednotka</translation>
    </message>
    <message>
        <source>Seen from %1° (%2)</source>
        <translation>Pohled z %1° (%2)</translation>
    </message>
</context>
<context>
    <name>gx5::TSystemWindow</name>
    <message>
        <source>dark</source>
        <translation>nesvítí</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Set file</source>
        <translation>Soubor sady</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sekvence</translation>
    </message>
    <message>
        <source>Flash 1</source>
        <translation>Záblesk 1</translation>
    </message>
    <message>
        <source>Flash 2</source>
        <translation>Záblesk 2</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>&amp;Add Unit</source>
        <translation>&amp;Přidat jednotku</translation>
    </message>
    <message>
        <source>&amp;Remove Unit</source>
        <translation>&amp;Odebrat jednotku</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>Zn&amp;ovu</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Uložit &amp;jako…</translation>
    </message>
    <message>
        <source>R&amp;ule:</source>
        <translation>P&amp;ravidlo:</translation>
    </message>
    <message>
        <source>No rule</source>
        <translation>Bez pravidla</translation>
    </message>
    <message>
        <source>View from above</source>
        <translation>Pohled shora</translation>
    </message>
    <message>
        <source>&amp;Direction, degrees clockwise from straight ahead:</source>
        <translation>&amp;Směr, stupně po směru hodin od přímého směru vpřed:</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Směr</translation>
    </message>
    <message>
        <source>Lamps seen from the direction</source>
        <translation>Svítilny viděné z tohoto směru</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Verdikty</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednotky</translation>
    </message>
    <message>
        <source>Save System</source>
        <translation>Uložit soustavu</translation>
    </message>
    <message>
        <source>System files (%1)</source>
        <translation>Soubory soustav (%1)</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>vyhovuje</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>nevyhovuje</translation>
    </message>
    <message>
        <source>Seen from %1° (%2): no unit lights this direction</source>
        <translation>Pohled z %1° (%2): tento směr nesvítí žádná jednotka</translation>
    </message>
    <message>
        <source>Seen from %1° (%2): %3</source>
        <translation>Pohled z %1° (%2): %3</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>neuloženo</translation>
    </message>
    <message>
        <source>%1[*] — System — GX-5 Simulator</source>
        <translation>%1[*] — Soustava — GX-5 Simulator</translation>
    </message>
    <message>
        <source>The system has changes that are not saved. Save them?</source>
        <translation>Soustava má neuložené změny. Uložit je?</translation>
    </message>
</context>
<context>
    <name>gx5::TWebPage</name>
    <message>
        <source>%1 was not loaded: the browser could not read it.</source>
        <translation>%1 nebyl načten: prohlížeč ho nedokázal přečíst.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Zavřít zprávu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>The browser did not let the page use the clipboard.</source>
        <translation>Prohlížeč stránce nedovolil použít schránku.</translation>
    </message>
    <message>
        <source>The browser does not let this page keep the Set (its storage is full or forbidden): save the Set before you leave. Editing goes on.</source>
        <translation>Prohlížeč této stránce nedovolí sadu uchovat (jeho úložiště je plné nebo zakázané): před odchodem sadu uložte. Úpravy mohou pokračovat.</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>zhasnutá</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>rozsvícená</translation>
    </message>
    <message>
        <source>Not kept in this browser</source>
        <translation>Neuchováno v tomto prohlížeči</translation>
    </message>
    <message>
        <source>Another tab of this page has changed the work kept in this browser. Nothing of this tab is kept until you choose.</source>
        <translation>Jiná karta této stránky změnila práci uchovanou v tomto prohlížeči. Z této karty se nic neuchová, dokud nezvolíte.</translation>
    </message>
    <message>
        <source>Take the Other Tab&apos;s</source>
        <translation>Převzít z jiné karty</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Ponechat moji</translation>
    </message>
    <message>
        <source>Keep Both (Mine Set Aside)</source>
        <translation>Ponechat obojí (moji odložit)</translation>
    </message>
    <message>
        <source>Work from an earlier version of this page is kept in this browser.</source>
        <translation>V tomto prohlížeči je uložena práce z dřívější verze této stránky.</translation>
    </message>
    <message>
        <source>Work another tab set aside is kept in this browser.</source>
        <translation>V tomto prohlížeči je uložena práce, kterou odložila jiná karta.</translation>
    </message>
    <message>
        <source>Work on this Set from an earlier visit is kept in this browser.</source>
        <translation>V tomto prohlížeči je uložena práce na této sadě z dřívější návštěvy.</translation>
    </message>
    <message>
        <source>Open It</source>
        <translation>Otevřít ji</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Share Link</source>
        <translation>Sdílet odkaz</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopírovat odkaz</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Sdílet…</translation>
    </message>
    <message>
        <source>Save Set</source>
        <translation>Uložit sadu</translation>
    </message>
    <message>
        <source>Link to this Set</source>
        <translation>Odkaz na tuto sadu</translation>
    </message>
    <message>
        <source>Whoever opens this link sees this Set, not yet saved.</source>
        <translation>Kdo tento odkaz otevře, uvidí tuto sadu, zatím neuloženou.</translation>
    </message>
    <message>
        <source>The link to this Set is copied.</source>
        <translation>Odkaz na tuto sadu je zkopírován.</translation>
    </message>
    <message>
        <source>This Set is too long for a link (%1 characters; a link holds about %2): save it and send the file instead.</source>
        <translation>Tato sada je na odkaz příliš dlouhá (%1 znaků; odkaz pojme asi %2): uložte ji a pošlete raději soubor.</translation>
    </message>
    <message>
        <source>This link holds no Set, so the page shows its own.</source>
        <translation>Tento odkaz neobsahuje sadu, stránka proto ukazuje svou vlastní.</translation>
    </message>
    <message>
        <source>A link brings another Set. Show it in place of this one? The work on this one stays kept in this browser for its own page.</source>
        <translation>Odkaz přináší jinou sadu. Zobrazit ji místo této? Práce na této sadě zůstane uložena v tomto prohlížeči pro její vlastní stránku.</translation>
    </message>
    <message>
        <source>System: %1</source>
        <translation>Soustava: %1</translation>
    </message>
    <message>
        <source>Steps seen</source>
        <translation>Viděné kroky</translation>
    </message>
    <message>
        <source>Flashes a minute</source>
        <translation>Záblesků za minutu</translation>
    </message>
    <message>
        <source>Copy Link to This System</source>
        <translation>Kopírovat odkaz na tuto soustavu</translation>
    </message>
    <message>
        <source>The link to this system is copied.</source>
        <translation>Odkaz na tuto soustavu je zkopírován.</translation>
    </message>
    <message>
        <source>This system is too long for a link: send the file instead.</source>
        <translation>Tato soustava je na odkaz příliš dlouhá: pošlete raději soubor.</translation>
    </message>
    <message>
        <source>%1 is no system the page can open:</source>
        <translation>%1 není soustava, kterou stránka umí otevřít:</translation>
    </message>
</context>
</TS>
