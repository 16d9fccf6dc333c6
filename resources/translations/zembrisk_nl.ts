<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>QObject</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication: %1</source>
        <translation>Zembrisk-vermenigvuldigen: %1</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>werkblad</translation>
    </message>
    <message>
        <source>Name: %1   Date: %2</source>
        <translation>Naam: %1   Datum: %2</translation>
    </message>
    <message>
        <source>rule cards</source>
        <translation>regelkaarten</translation>
    </message>
    <message>
        <source>answer key</source>
        <translation>antwoorden</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication worksheet</source>
        <translation>Werkblad Zembrisk-vermenigvuldigen</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>none yet</source>
        <translation>nog geen</translation>
    </message>
    <message>
        <source>%L1 min</source>
        <translation>%L1 min</translation>
    </message>
    <message>
        <source>%L1 h %2 min</source>
        <translation>%L1 u %2 min</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication: report for %1 — %2</source>
        <translation>Zembrisk-vermenigvuldigen: verslag van %1 — %2</translation>
    </message>
    <message>
        <source>First step</source>
        <translation>Eerste stap</translation>
    </message>
    <message>
        <source>Middle steps</source>
        <translation>Middelste stappen</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>Laatste stap</translation>
    </message>
    <message>
        <source>One-digit product</source>
        <translation>Product van één cijfer</translation>
    </message>
    <message>
        <source>x %1</source>
        <translation>x %1</translation>
    </message>
    <message>
        <source>Nothing written yet.</source>
        <translation>Nog niets geschreven.</translation>
    </message>
    <message>
        <source>Problems: %L1, solved: %L2. Time spent: %3.</source>
        <translation>Sommen: %L1, opgelost: %L2. Bestede tijd: %3.</translation>
    </message>
    <message>
        <source>Lessons done: %1. Passed: %2.</source>
        <translation>Lessen gedaan: %1. Gehaald: %2.</translation>
    </message>
    <message>
        <source>Steps learned: %1 of %2.</source>
        <translation>Stappen geleerd: %1 van %2.</translation>
    </message>
    <message>
        <source>Mastery map: how often the first digit written was right</source>
        <translation>Voortgangskaart: hoe vaak het eerste geschreven cijfer goed was</translation>
    </message>
    <message>
        <source>First digits right, by day</source>
        <translation>Eerste cijfers goed, per dag</translation>
    </message>
    <message>
        <source>Slips found most often</source>
        <translation>Slordigheidsfouten die het vaakst voorkwamen</translation>
    </message>
    <message>
        <source>No slip found so far.</source>
        <translation>Nog geen slordigheidsfout gevonden.</translation>
    </message>
    <message>
        <source>%L1 × %2</source>
        <translation>%L1 × %2</translation>
    </message>
    <message>
        <source>Work from the teacher</source>
        <translation>Werk van de leerkracht</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Open:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Done:</source>
        <translation>Gedaan:</translation>
    </message>
    <message>
        <source>class %1</source>
        <translation>groep %1</translation>
    </message>
    <message>
        <source>Pupils: %L1. Problems: %L2, solved: %L3.</source>
        <translation>Leerlingen: %L1. Sommen: %L2, opgelost: %L3.</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Leerlingen</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Laatst gezien</translation>
    </message>
    <message>
        <source>Lessons done</source>
        <translation>Lessen gedaan</translation>
    </message>
    <message>
        <source>First digits right</source>
        <translation>Eerste cijfers goed</translation>
    </message>
    <message>
        <source>Slip most often</source>
        <translation>Vaakste slordigheidsfout</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nooit</translation>
    </message>
    <message>
        <source>Mastery map of the class</source>
        <translation>Voortgangskaart van de groep</translation>
    </message>
    <message>
        <source>There is no pupil called %1.</source>
        <translation>Er is geen leerling die %1 heet.</translation>
    </message>
    <message>
        <source>%1 (not done: %2)</source>
        <translation>%1 (niet gedaan: %2)</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication report for %1</source>
        <translation>Zembrisk-vermenigvuldigen: verslag voor %1</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication report for class %1</source>
        <translation>Zembrisk-vermenigvuldigen: verslag voor groep %1</translation>
    </message>
</context>
<context>
    <name>TfAbout</name>
    <message>
        <source>About Zembrisk Math</source>
        <translation>Over Zembrisk-rekenen</translation>
    </message>
    <message>
        <source>Zembrisk Math</source>
        <translation>Zembrisk-rekenen</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Opent %1 in de webbrowser</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knoppen</translation>
    </message>
</context>
<context>
    <name>TfCorrect</name>
    <message>
        <source>Correct!</source>
        <translation>Goed zo!</translation>
    </message>
    <message>
        <source>Well done picture</source>
        <translation>Afbeelding: goed gedaan</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knoppen</translation>
    </message>
</context>
<context>
    <name>TfMain</name>
    <message>
        <source>Zembrisk Multiplication</source>
        <translation>Zembrisk-vermenigvuldigen</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagina&apos;s</translation>
    </message>
    <message>
        <source>Story page</source>
        <translation>Verhaalpagina</translation>
    </message>
    <message>
        <source>Work page</source>
        <translation>Werkpagina</translation>
    </message>
    <message>
        <source>Multi-digit page</source>
        <translation>Pagina met meer cijfers</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menubalk</translation>
    </message>
    <message>
        <source>&amp;Story Page</source>
        <translation>&amp;Verhaalpagina</translation>
    </message>
    <message>
        <source>&amp;Work Page</source>
        <translation>&amp;Werkpagina</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>&amp;Show Answer</source>
        <translation>&amp;Toon antwoord</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Oefenen</translation>
    </message>
    <message>
        <source>&amp;Next Problem</source>
        <translation>Volgende &amp;som</translation>
    </message>
    <message>
        <source>&amp;Lessons...</source>
        <translation>&amp;Lessen...</translation>
    </message>
    <message>
        <source>&amp;Explain Steps</source>
        <translation>Stappen &amp;uitleggen</translation>
    </message>
    <message>
        <source>P&amp;upil...</source>
        <translation>Leerli&amp;ng...</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>&amp;Afmelden</translation>
    </message>
    <message>
        <source>P&amp;rogress...</source>
        <translation>Voo&amp;rtgang...</translation>
    </message>
    <message>
        <source>&amp;Class...</source>
        <translation>&amp;Groep...</translation>
    </message>
    <message>
        <source>&amp;Worksheet...</source>
        <translation>&amp;Werkblad...</translation>
    </message>
    <message>
        <source>P&amp;upil: %1...</source>
        <translation>Leerli&amp;ng: %1...</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Voorlezen</translation>
    </message>
    <message>
        <source>Read A&amp;gain</source>
        <translation>&amp;Opnieuw voorlezen</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>&amp;Tutor&apos;s Language</source>
        <translation>&amp;Taal van het programma</translation>
    </message>
    <message>
        <source>&amp;Same as the Computer</source>
        <translation>&amp;Zoals de computer</translation>
    </message>
    <message>
        <source>The tutor will follow the computer&apos;s language when it starts again.</source>
        <translation>Het programma volgt de taal van de computer zodra het opnieuw start.</translation>
    </message>
    <message>
        <source>The tutor will speak %1 when it starts again.</source>
        <translation>Het programma spreekt %1 zodra het opnieuw start.</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banier</translation>
    </message>
    <message>
        <source>A pencil writing a product</source>
        <translation>Een potlood dat een product schrijft</translation>
    </message>
    <message>
        <source>A worked multiplication on coloured tiles</source>
        <translation>Een uitgewerkte vermenigvuldiging op gekleurde tegels</translation>
    </message>
    <message>
        <source>The maker</source>
        <translation>De maker</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Opent %1 in de webbrowser</translation>
    </message>
    <message>
        <source>The story</source>
        <translation>Het verhaal</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>A tutor for rapid multiplication by a one-digit number.</source>
        <translation>Een oefenprogramma voor snel vermenigvuldigen met een getal van één cijfer.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Toont hulp bij de opties van de opdrachtregel.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Toont de versie-informatie.</translation>
    </message>
    <message>
        <source>Makes the practice problems reproducible: the same seed poses the same problems.</source>
        <translation>Maakt de oefensommen herhaalbaar: hetzelfde zaadgetal geeft dezelfde sommen.</translation>
    </message>
    <message>
        <source>Starts lesson N (1 to %1) on the work page.</source>
        <translation>Start les N (1 tot %1) op de werkpagina.</translation>
    </message>
    <message>
        <source>Writes a worksheet to the PDF file FILE and ends; no window opens.</source>
        <translation>Schrijft een werkblad naar het PDF-bestand FILE en stopt; er gaat geen venster open.</translation>
    </message>
    <message>
        <source>The worksheet&apos;s multipliers, such as 7,8 or 2-9 (default 2-9).</source>
        <translation>De vermenigvuldigers van het werkblad, zoals 7,8 of 2-9 (standaard 2-9).</translation>
    </message>
    <message>
        <source>The number of multiplicand digits, such as 3 or 2-4 (default 1-4).</source>
        <translation>Het aantal cijfers van het getal, zoals 3 of 2-4 (standaard 1-4).</translation>
    </message>
    <message>
        <source>The number of problems, 1 to %1 (default %2).</source>
        <translation>Het aantal sommen, 1 tot %1 (standaard %2).</translation>
    </message>
    <message>
        <source>Leaves the answer key out of the worksheet.</source>
        <translation>Laat de antwoorden weg uit het werkblad.</translation>
    </message>
    <message>
        <source>Chooses the pupil NAME, adding them when new: their work is recorded.</source>
        <translation>Kiest de leerling NAME en voegt die toe als die nieuw is: het werk wordt bijgehouden.</translation>
    </message>
    <message>
        <source>Keeps the records in the SQLite file FILE instead of the user&apos;s data folder, or sends them to the class server postgresql://USER@HOST:PORT/DATABASE.</source>
        <translation>Bewaart de resultaten in het SQLite-bestand FILE in plaats van in de gegevensmap van de gebruiker, of stuurt ze naar de groepsserver postgresql://USER@HOST:PORT/DATABASE.</translation>
    </message>
    <message>
        <source>Writes every digit recorded for the pupil (--pupil) to the CSV file FILE and ends; no window opens.</source>
        <translation>Schrijft elk cijfer dat voor de leerling (--pupil) is bijgehouden naar het CSV-bestand FILE en stopt; er gaat geen venster open.</translation>
    </message>
    <message>
        <source>Writes one row per problem recorded for the pupil (--pupil), or for the class (--class), to the CSV file FILE and ends; no window opens.</source>
        <translation>Schrijft één regel per som die voor de leerling (--pupil) of de groep (--class) is bijgehouden naar het CSV-bestand FILE en stopt; er gaat geen venster open.</translation>
    </message>
    <message>
        <source>Writes everything kept about the pupil (--pupil), one CSV file per table, into the new or empty folder FOLDER and ends; of a class&apos;s pupil with --class and --class-name.</source>
        <translation>Schrijft alles wat over de leerling (--pupil) bewaard wordt, één CSV-bestand per tabel, in de nieuwe of lege map FOLDER en stopt; van een leerling van een groep met --class en --class-name.</translation>
    </message>
    <message>
        <source>Writes the report of the pupil (--pupil), or of the class (--class), to the PDF file FILE and ends; no window opens.</source>
        <translation>Schrijft het verslag van de leerling (--pupil) of de groep (--class) naar het PDF-bestand FILE en stopt; er gaat geen venster open.</translation>
    </message>
    <message>
        <source>Opens the teacher&apos;s view of the class whose records are on the server ADDRESS (postgresql://USER@HOST:PORT/DATABASE) instead of the tutor.</source>
        <translation>Opent het overzicht voor de leerkracht van de groep waarvan de resultaten op de server ADDRESS (postgresql://USER@HOST:PORT/DATABASE) staan, in plaats van het oefenprogramma.</translation>
    </message>
    <message>
        <source>The class NAME of the school whose records are on the class server (--class, or --database with --pupil); a teacher&apos;s new class is made.</source>
        <translation>De groep NAME van de school waarvan de resultaten op de groepsserver staan (--class, of --database met --pupil); een nieuwe groep van de leerkracht wordt gemaakt.</translation>
    </message>
    <message>
        <source>Adds the pupil NAME to the class (--class with --class-name) and prints the code they sign in with, and ends.</source>
        <translation>Voegt de leerling NAME toe aan de groep (--class met --class-name), drukt de code af waarmee die inlogt, en stopt.</translation>
    </message>
    <message>
        <source>Makes the school&apos;s records on the server ADDRESS, or brings them up to date (a class&apos;s records among them), as the school&apos;s administrator, and ends.</source>
        <translation>Maakt de gegevens van de school op de server ADDRESS aan, of werkt ze bij (ook die van een groep), als beheerder van de school, en stopt.</translation>
    </message>
    <message>
        <source>Shows the program in the language CODE, such as de, es, fr or en, instead of the system&apos;s language.</source>
        <translation>Toont het programma in de taal CODE, zoals de, es, fr, nl of en, in plaats van de taal van het systeem.</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licentie GPLv3+: GNU GPL versie 3 of later &lt;https://gnu.org/licenses/gpl.html&gt;.
Dit is vrije software: je mag hem wijzigen en verder verspreiden.
Er is GEEN GARANTIE, voor zover de wet dat toestaat.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <translation>Het zaadgetal moet een geheel getal van 0 tot 4294967295 zijn, niet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The lesson must be a number from 1 to %1, not &apos;%2&apos;.</source>
        <translation>De les moet een getal van 1 tot %1 zijn, niet &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>A multiplier must be a digit from 0 to 9, not &apos;%1&apos;.</source>
        <translation>Een vermenigvuldiger moet een cijfer van 0 tot 9 zijn, niet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The digits must be a range within 1 to 4, such as 2-4, not &apos;%1&apos;.</source>
        <translation>De cijfers moeten een bereik binnen 1 tot 4 zijn, zoals 2-4, niet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The number of problems must be from 1 to %1, not &apos;%2&apos;.</source>
        <translation>Het aantal sommen moet van 1 tot %1 zijn, niet &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The PDF file must be named, as in --worksheet sheet.pdf.</source>
        <translation>Het PDF-bestand moet een naam krijgen, zoals in --worksheet werkblad.pdf.</translation>
    </message>
    <message>
        <source>The records file must be named, as in --database records.sqlite.</source>
        <translation>Het resultatenbestand moet een naam krijgen, zoals in --database resultaten.sqlite.</translation>
    </message>
    <message>
        <source>The CSV file must be named, as in --export-csv records.csv.</source>
        <translation>Het CSV-bestand moet een naam krijgen, zoals in --export-csv resultaten.csv.</translation>
    </message>
    <message>
        <source>--export-csv needs the pupil whose records it writes: --pupil NAME.</source>
        <translation>--export-csv heeft de leerling nodig van wie het de resultaten schrijft: --pupil NAME.</translation>
    </message>
    <message>
        <source>--export-csv and --worksheet cannot be given together.</source>
        <translation>--export-csv en --worksheet kunnen niet samen gegeven worden.</translation>
    </message>
    <message>
        <source>The folder must be named, as in --export-pupil ada-records.</source>
        <translation>De map moet een naam krijgen, zoals in --export-pupil resultaten-ada.</translation>
    </message>
    <message>
        <source>--export-pupil needs the pupil whose records it writes: --pupil NAME.</source>
        <translation>--export-pupil heeft de leerling nodig van wie het de resultaten schrijft: --pupil NAME.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be given together.</source>
        <translation>--%1 en --%2 kunnen niet samen gegeven worden.</translation>
    </message>
    <message>
        <source>The file must be named, as in --%1 %2.</source>
        <translation>Het bestand moet een naam krijgen, zoals in --%1 %2.</translation>
    </message>
    <message>
        <source>--%1 needs the pupil (--pupil NAME) or the class (--class ADDRESS).</source>
        <translation>--%1 heeft de leerling (--pupil NAME) of de groep (--class ADDRESS) nodig.</translation>
    </message>
    <message>
        <source>--add-pupil adds a pupil to a class: --class ADDRESS --class-name NAME.</source>
        <translation>--add-pupil voegt een leerling toe aan een groep: --class ADDRESS --class-name NAME.</translation>
    </message>
    <message>
        <source>--class opens the class alone; it cannot be given with --%1.</source>
        <translation>--class opent alleen de groep; het kan niet met --%1 gegeven worden.</translation>
    </message>
    <message>
        <source>--class-name names a class of the class server given with --class or --database.</source>
        <translation>--class-name noemt een groep van de groepsserver die met --class of --database gegeven is.</translation>
    </message>
    <message>
        <source>--set-up-school sets up the school alone; it cannot be given with --%1.</source>
        <translation>--set-up-school richt alleen de school in; het kan niet met --%1 gegeven worden.</translation>
    </message>
    <message>
        <source>The language must be a code such as de or en, not &apos;%1&apos;.</source>
        <translation>De taal moet een code zijn zoals de of en, niet &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>no file was named</source>
        <translation>er is geen bestand genoemd</translation>
    </message>
    <message>
        <source>it is a database or a file kept beside one, and it is left as it is</source>
        <translation>het is een database of een bestand dat ernaast bewaard wordt, en het blijft zoals het is</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>het is een koppeling die nergens heen wijst</translation>
    </message>
    <message>
        <source>it is not an ordinary file, and it is left as it is</source>
        <translation>het is geen gewoon bestand, en het blijft zoals het is</translation>
    </message>
    <message>
        <source>No printer is set up on this computer. Save as PDF instead.</source>
        <translation>Er is op deze computer geen printer ingesteld. Sla in plaats daarvan op als PDF.</translation>
    </message>
</context>
<context>
    <name>maker</name>
    <message>
        <source>Small steps, quick minds: arithmetic that sticks.</source>
        <translation>Kleine stappen, snelle koppen: rekenen dat blijft hangen.</translation>
    </message>
    <message>
        <source>Write to us at hello@example.org</source>
        <translation>Schrijf ons op hello@example.org</translation>
    </message>
    <message>
        <source>Version %1 by %2</source>
        <translation>Versie %1 door %2</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the pages could not be drawn.</source>
        <translation>Kan %1 niet schrijven: de pagina&apos;s konden niet getekend worden.</translation>
    </message>
    <message>
        <source>Your school has set this on this computer.</source>
        <translation>Je school heeft dit op deze computer ingesteld.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>this language&apos;s name, in itself</comment>
        <translation>Nederlands</translation>
    </message>
</context>
<context>
    <name>platform::HelpViewer</name>
    <message>
        <source>Zembrisk Help</source>
        <translation>Zembrisk Help</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be opened.</source>
        <translation>Het helpbestand &quot;%1&quot; kon niet geopend worden.</translation>
    </message>
    <message>
        <source>It leads outside the help folder.</source>
        <translation>Het leidt buiten de helpmap.</translation>
    </message>
    <message>
        <source>It should be installed beside the program or in its data folder.</source>
        <translation>Het hoort naast het programma of in de gegevensmap ervan geïnstalleerd te zijn.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>Het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>It is larger than %1 KB.</source>
        <translation>Het is groter dan %1 KB.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be shown.</source>
        <translation>Het helpbestand &quot;%1&quot; kon niet getoond worden.</translation>
    </message>
    <message>
        <source>Its parts are nested more deeply than this viewer allows.</source>
        <translation>De delen ervan zijn dieper genest dan deze weergave toestaat.</translation>
    </message>
    <message>
        <source>Its pictures together are larger than this viewer allows.</source>
        <translation>De afbeeldingen ervan zijn samen groter dan deze weergave toestaat.</translation>
    </message>
</context>
<context>
    <name>practice</name>
    <message>
        <source>From your teacher: %1</source>
        <translation>Van je leerkracht: %1</translation>
    </message>
    <message>
        <source>%1, for the whole class</source>
        <translation>%1, voor de hele groep</translation>
    </message>
    <message>
        <source>%1, for %2</source>
        <translation>%1, voor %2</translation>
    </message>
    <message>
        <source>worked %L1 of %L2</source>
        <translation>%L1 van %L2 gemaakt</translation>
    </message>
    <message>
        <source>Lesson %1</source>
        <translation>Les %1</translation>
    </message>
    <message>
        <source>Your weak steps</source>
        <translation>Je zwakke stappen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln problem(s) times %1</source>
        <translation>
            <numerusform>%Ln som keer %1</numerusform>
            <numerusform>%Ln sommen keer %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, uiterlijk %2</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <extracomment>How a due day is written: QDate format, &quot;Friday 18 December&quot;.</extracomment>
        <translation>dddd d MMMM</translation>
    </message>
    <message>
        <source>Not quite. Look at the rule again.</source>
        <translation>Nog niet helemaal. Kijk nog eens naar de regel.</translation>
    </message>
    <message>
        <source>Not quite. Check each step again.</source>
        <translation>Nog niet helemaal. Controleer elke stap nog eens.</translation>
    </message>
    <message>
        <source>Zero and one</source>
        <translation>Nul en één</translation>
    </message>
    <message>
        <source>Two: double each digit</source>
        <translation>Twee: verdubbel elk cijfer</translation>
    </message>
    <message>
        <source>Five: odd or even</source>
        <translation>Vijf: oneven of even</translation>
    </message>
    <message>
        <source>Six: the number and half the neighbor</source>
        <translation>Zes: het getal en de helft van de buur</translation>
    </message>
    <message>
        <source>Seven: double it and half the neighbor</source>
        <translation>Zeven: verdubbel en de helft van de buur</translation>
    </message>
    <message>
        <source>Nine: from ten, then from nine</source>
        <translation>Negen: van tien, dan van negen</translation>
    </message>
    <message>
        <source>Eight: from nine and double</source>
        <translation>Acht: van negen en verdubbel</translation>
    </message>
    <message>
        <source>Four: from nine and half the neighbor</source>
        <translation>Vier: van negen en de helft van de buur</translation>
    </message>
    <message>
        <source>Three: the longest rule</source>
        <translation>Drie: de langste regel</translation>
    </message>
    <message>
        <source>Zeros inside the number</source>
        <translation>Nullen in het getal</translation>
    </message>
    <message>
        <source>Carrying two tens</source>
        <translation>Twee tientallen onthouden</translation>
    </message>
    <message>
        <source>Mixed review</source>
        <translation>Gemengde herhaling</translation>
    </message>
</context>
<context>
    <name>practice::ExplainWindow</name>
    <message>
        <source>Explain Steps</source>
        <translation>Stappen uitleggen</translation>
    </message>
    <message>
        <source>Explanation of the step</source>
        <translation>Uitleg van de stap</translation>
    </message>
</context>
<context>
    <name>practice::LessonsDialog</name>
    <message>
        <source>Lessons</source>
        <translation>Lessen</translation>
    </message>
    <message>
        <source>Your weak steps</source>
        <translation>Je zwakke stappen</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source> (done, passed)</source>
        <translation> (gedaan, gehaald)</translation>
    </message>
    <message>
        <source> (done)</source>
        <translation> (gedaan)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Beginnen</translation>
    </message>
    <message>
        <source>Choose a lesson: eight problems, the easy rules first.</source>
        <translation>Kies een les: acht sommen, de makkelijke regels eerst.</translation>
    </message>
</context>
<context>
    <name>practice::PracticeSession</name>
    <message>
        <source>Explain Steps</source>
        <translation>Stappen uitleggen</translation>
    </message>
    <message>
        <source>Explain Steps - From your teacher, problem %1 of %2</source>
        <translation>Stappen uitleggen - Van je leerkracht, som %1 van %2</translation>
    </message>
    <message>
        <source>Explain Steps - Your weak steps, problem %1 of %2</source>
        <translation>Stappen uitleggen - Je zwakke stappen, som %1 van %2</translation>
    </message>
    <message>
        <source>Explain Steps - Lesson %1, problem %2 of %3</source>
        <translation>Stappen uitleggen - Les %1, som %2 van %3</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Opnieuw proberen</translation>
    </message>
    <message>
        <source>&amp;Next Lesson</source>
        <translation>&amp;Volgende les</translation>
    </message>
    <message>
        <source>Your teacher&apos;s work is done.</source>
        <translation>Het werk van je leerkracht is klaar.</translation>
    </message>
    <message>
        <source>Your teacher&apos;s work is not done yet.</source>
        <translation>Het werk van je leerkracht is nog niet klaar.</translation>
    </message>
    <message>
        <source>Your weak steps are done.</source>
        <translation>Je zwakke stappen zijn klaar.</translation>
    </message>
    <message>
        <source>Your weak steps are not done yet.</source>
        <translation>Je zwakke stappen zijn nog niet klaar.</translation>
    </message>
    <message>
        <source>Lesson %1, %2, is done.</source>
        <translation>Les %1, %2, is klaar.</translation>
    </message>
    <message>
        <source>Lesson %1, %2, is not done yet.</source>
        <translation>Les %1, %2, is nog niet klaar.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln problem(s) skipped.</source>
        <translation>
            <numerusform>%Ln som overgeslagen.</numerusform>
            <numerusform>%Ln sommen overgeslagen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Right the first time: %L1 of %Ln problem(s).</source>
        <translation>
            <numerusform>In één keer goed: %L1 van %Ln som.</numerusform>
            <numerusform>In één keer goed: %L1 van %Ln sommen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong digits: %L1.</source>
        <translation>Foute cijfers: %L1.</translation>
    </message>
    <message numerus="yes">
        <source>Show Answer used: %L1 of %Ln problem(s).</source>
        <translation>
            <numerusform>Toon antwoord gebruikt: %L1 van %Ln som.</numerusform>
            <numerusform>Toon antwoord gebruikt: %L1 van %Ln sommen.</numerusform>
        </translation>
    </message>
    <message>
        <source>To finish, work every problem: type its product.</source>
        <translation>Maak om klaar te zijn elke som: schrijf het product.</translation>
    </message>
    <message numerus="yes">
        <source>To pass, solve %L1 of the %Ln problem(s) with no wrong digit and without Show Answer.</source>
        <translation>
            <numerusform>Los om de les te halen %L1 van de %Ln som op zonder fout cijfer en zonder Toon antwoord.</numerusform>
            <numerusform>Los om de les te halen %L1 van de %Ln sommen op zonder fout cijfer en zonder Toon antwoord.</numerusform>
        </translation>
    </message>
    <message>
        <source>That was the last lesson: well done!</source>
        <translation>Dat was de laatste les: goed gedaan!</translation>
    </message>
    <message>
        <source>Passed: well done!</source>
        <translation>Gehaald: goed gedaan!</translation>
    </message>
    <message>
        <source>Next: lesson %1, %2.</source>
        <translation>Volgende: les %1, %2.</translation>
    </message>
    <message>
        <source>Only digits go here.</source>
        <translation>Hier horen alleen cijfers.</translation>
    </message>
    <message>
        <source>%1 x %2 = %3. Well done.</source>
        <translation>%1 x %2 = %3. Goed gedaan.</translation>
    </message>
</context>
<context>
    <name>practice::ReadAloud</name>
    <message>
        <source>Read Aloud cannot speak: the speech service is not running on this computer.</source>
        <translation>Voorlezen kan niet spreken: de spraakdienst draait niet op deze computer.</translation>
    </message>
    <message>
        <source>Read Aloud cannot speak: the speech service is not installed on this computer.</source>
        <translation>Voorlezen kan niet spreken: de spraakdienst is niet geïnstalleerd op deze computer.</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>practice::SummaryDialog</name>
    <message>
        <source>Lesson done</source>
        <translation>Les klaar</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>%L1%</source>
        <extracomment>A whole percentage; write the sign where your language puts it.</extracomment>
        <translation>%L1%</translation>
    </message>
    <message>
        <source>%1 of %L2</source>
        <extracomment>A share of the first digits written: &quot;75% of 8&quot;.</extracomment>
        <translation>%1 van %L2</translation>
    </message>
</context>
<context>
    <name>progress::AssignDialog</name>
    <message>
        <source>&amp;Due by:</source>
        <translation>&amp;Uiterlijk op:</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Opdracht geven</translation>
    </message>
    <message>
        <source>For the whole class.</source>
        <translation>Voor de hele groep.</translation>
    </message>
    <message>
        <source>For: %1.</source>
        <translation>Voor: %1.</translation>
    </message>
    <message>
        <source>A lesson</source>
        <translation>Een les</translation>
    </message>
    <message>
        <source>Their weak steps</source>
        <translation>Hun zwakke stappen</translation>
    </message>
    <message>
        <source>A set of problems</source>
        <translation>Een reeks sommen</translation>
    </message>
    <message>
        <source>Times %1</source>
        <translation>Keer %1</translation>
    </message>
    <message>
        <source>Due by</source>
        <translation>Uiterlijk op</translation>
    </message>
    <message>
        <source>&amp;Work:</source>
        <translation>&amp;Werk:</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>&amp;Les:</translation>
    </message>
    <message>
        <source>Multipliers:</source>
        <translation>Vermenigvuldigers:</translation>
    </message>
    <message>
        <source>&amp;Fewest multiplicand digits:</source>
        <translation>&amp;Minste cijfers van het getal:</translation>
    </message>
    <message>
        <source>M&amp;ost multiplicand digits:</source>
        <translation>M&amp;eeste cijfers van het getal:</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Sommen:</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>&amp;Opdracht geven</translation>
    </message>
</context>
<context>
    <name>progress::ClassServerDialog</name>
    <message>
        <source>Class server</source>
        <translation>Groepsserver</translation>
    </message>
    <message>
        <source>&amp;Address of the class server:</source>
        <translation>&amp;Adres van de groepsserver:</translation>
    </message>
    <message>
        <source>Address of the class server</source>
        <translation>Adres van de groepsserver</translation>
    </message>
    <message>
        <source>The teacher gives the address, such as postgresql://pc1@school-server/class. The password is not typed here: it is kept in the file .pgpass in your home folder. Leave the address empty to keep the records on this computer only.</source>
        <translation>De leerkracht geeft het adres, zoals postgresql://pc1@schoolserver/groep. Het wachtwoord typ je hier niet: het staat in het bestand .pgpass in je persoonlijke map. Laat het adres leeg om de resultaten alleen op deze computer te bewaren.</translation>
    </message>
</context>
<context>
    <name>progress::ClassWindow</name>
    <message>
        <source>Class</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Records of the class on %1</source>
        <translation>Resultaten van de groep op %1</translation>
    </message>
    <message>
        <source>C&amp;lass:</source>
        <translation>&amp;Groep:</translation>
    </message>
    <message>
        <source>Ne&amp;w Class...</source>
        <translation>&amp;Nieuwe groep...</translation>
    </message>
    <message>
        <source>Makes a class of the school, yours, and opens it</source>
        <translation>Maakt een groep van de school, van jou, en opent die</translation>
    </message>
    <message>
        <source>Delete Cla&amp;ss...</source>
        <translation>Groep ver&amp;wijderen...</translation>
    </message>
    <message>
        <source>Deletes the class with its pupils and all their records, after saying how many go</source>
        <translation>Verwijdert de groep met de leerlingen en al hun resultaten, nadat gezegd is hoeveel er verdwijnen</translation>
    </message>
    <message>
        <source>&amp;Teachers...</source>
        <translation>&amp;Leerkrachten...</translation>
    </message>
    <message>
        <source>The class&apos;s teachers: yours adds and removes the others</source>
        <translation>De leerkrachten van de groep: die van de groep voegt de anderen toe en haalt ze weg</translation>
    </message>
    <message>
        <source>Pupils and &amp;Codes...</source>
        <translation>Leerlingen en &amp;codes...</translation>
    </message>
    <message>
        <source>The class&apos;s pupils and their sign-in codes: add and rename pupils, new codes, sign-in cards</source>
        <translation>De leerlingen van de groep en hun inlogcodes: leerlingen toevoegen en hernoemen, nieuwe codes, inlogkaartjes</translation>
    </message>
    <message>
        <source>&amp;Pupils:</source>
        <translation>&amp;Leerlingen:</translation>
    </message>
    <message>
        <source>Pupils of the class</source>
        <translation>Leerlingen van de groep</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Wrong digits</source>
        <translation>Foute cijfers</translation>
    </message>
    <message>
        <source>Stuck</source>
        <translation>Vast</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Laatst gezien</translation>
    </message>
    <message>
        <source>Lessons done</source>
        <translation>Lessen gedaan</translation>
    </message>
    <message>
        <source>Right first digits</source>
        <translation>Eerste cijfers goed</translation>
    </message>
    <message>
        <source>Slip found most often</source>
        <translation>Vaakste slordigheidsfout</translation>
    </message>
    <message>
        <source>Mastery map of</source>
        <translation>Voortgangskaart van</translation>
    </message>
    <message>
        <source>&amp;Mastery map of:</source>
        <translation>&amp;Voortgangskaart van:</translation>
    </message>
    <message>
        <source>Assi&amp;gnments:</source>
        <translation>Op&amp;drachten:</translation>
    </message>
    <message>
        <source>Assignments and who has done them</source>
        <translation>De opdrachten en wie ze gedaan heeft</translation>
    </message>
    <message>
        <source>&amp;Export Class CSV...</source>
        <translation>CSV van de groep &amp;exporteren...</translation>
    </message>
    <message>
        <source>Saves every digit recorded for every pupil of the class, with the computer it came from, in a CSV file</source>
        <translation>Bewaart elk cijfer dat voor elke leerling van de groep is bijgehouden, met de computer waar het vandaan kwam, in een CSV-bestand</translation>
    </message>
    <message>
        <source>Class &amp;Name...</source>
        <translation>&amp;Naam van de groep...</translation>
    </message>
    <message>
        <source>Gives the class the name its window and reports carry</source>
        <translation>Geeft de groep de naam die het venster en de verslagen tonen</translation>
    </message>
    <message>
        <source>&amp;Assign...</source>
        <translation>&amp;Opdracht geven...</translation>
    </message>
    <message>
        <source>Sets work for the pupils chosen in the list, or for the whole class when none is chosen</source>
        <translation>Geeft werk aan de leerlingen die in de lijst gekozen zijn, of aan de hele groep als er niemand gekozen is</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Vernieuwen</translation>
    </message>
    <message>
        <source>Reads the class&apos;s records again</source>
        <translation>Leest de resultaten van de groep opnieuw</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>P&amp;upil</source>
        <translation>Leer&amp;ling</translation>
    </message>
    <message>
        <source>Moves the pupils chosen in the list to another class, or deletes them</source>
        <translation>Verplaatst de leerlingen die in de lijst gekozen zijn naar een andere groep, of verwijdert ze</translation>
    </message>
    <message>
        <source>&amp;Move to Another Class...</source>
        <translation>&amp;Naar een andere groep verplaatsen...</translation>
    </message>
    <message>
        <source>&amp;Delete with Their Records...</source>
        <translation>&amp;Verwijderen met hun resultaten...</translation>
    </message>
    <message>
        <source>Export Problems CSV</source>
        <translation>CSV van de sommen exporteren</translation>
    </message>
    <message>
        <source>Class %1 problems.csv</source>
        <translation>Groep %1 sommen.csv</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Verslag als PDF bewaren</translation>
    </message>
    <message>
        <source>Class %1 report.pdf</source>
        <translation>Groep %1 verslag.pdf</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Bezig met lezen...</translation>
    </message>
    <message>
        <source>The records cannot be read: %1</source>
        <translation>De resultaten kunnen niet gelezen worden: %1</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Groep %1</translation>
    </message>
    <message>
        <source>The whole class</source>
        <translation>De hele groep</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nooit</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln came in offline)</source>
        <translation>
            <numerusform>%1 (%Ln kwam offline binnen)</numerusform>
            <numerusform>%1 (%Ln kwamen offline binnen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the pupil&apos;s problems were done while their computer could not reach the class server, and arrived later.</source>
        <translation>
            <numerusform>%n som van de leerling is gemaakt terwijl de computer de groepsserver niet kon bereiken, en kwam later binnen.</numerusform>
            <numerusform>%n sommen van de leerling zijn gemaakt terwijl de computer de groepsserver niet kon bereiken, en kwamen later binnen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (passed: %2)</source>
        <translation>%1 (gehaald: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>niet actief</translation>
    </message>
    <message>
        <source>working</source>
        <translation>aan het werk</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>stuck</source>
        <translation>vast</translation>
    </message>
    <message>
        <source>Pupils: %L1. Problems: %L2, solved: %L3. Digits right the first time: %L4 of %L5.</source>
        <translation>Leerlingen: %L1. Sommen: %L2, opgelost: %L3. Cijfers in één keer goed: %L4 van %L5.</translation>
    </message>
    <message numerus="yes">
        <source>The server refused %Ln of the class&apos;s entries; the computers keep them.</source>
        <translation>
            <numerusform>De server weigerde %Ln gegeven van de groep; de computers bewaren het.</numerusform>
            <numerusform>De server weigerde %Ln gegevens van de groep; de computers bewaren ze.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: done by nobody yet</source>
        <translation>%1: nog door niemand gedaan</translation>
    </message>
    <message numerus="yes">
        <source>%1: done by %2 (%L3 of %Ln pupil(s))</source>
        <translation>
            <numerusform>%1: gedaan door %2 (%L3 van %Ln leerling)</numerusform>
            <numerusform>%1: gedaan door %2 (%L3 van %Ln leerlingen)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1; not done: %2</source>
        <translation>%1; niet gedaan: %2</translation>
    </message>
    <message>
        <source>Read at %1.</source>
        <translation>Gelezen om %1.</translation>
    </message>
    <message>
        <source>No longer in the class, so no longer chosen: %1.</source>
        <translation>Niet meer in de groep, dus niet meer gekozen: %1.</translation>
    </message>
    <message>
        <source>The work was not set: %1</source>
        <translation>Het werk is niet gegeven: %1</translation>
    </message>
    <message>
        <source>The work was not set: the class server cannot be reached.</source>
        <translation>Het werk is niet gegeven: de groepsserver is niet bereikbaar.</translation>
    </message>
    <message>
        <source>Class Name</source>
        <translation>Naam van de groep</translation>
    </message>
    <message>
        <source>&amp;Name of the class, as its window and reports show it:</source>
        <translation>&amp;Naam van de groep, zoals het venster en de verslagen die tonen:</translation>
    </message>
    <message>
        <source>The class&apos;s name was not changed: %1</source>
        <translation>De naam van de groep is niet veranderd: %1</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nieuwe groep</translation>
    </message>
    <message>
        <source>&amp;Name of the new class:</source>
        <translation>&amp;Naam van de nieuwe groep:</translation>
    </message>
    <message>
        <source>Export Class CSV</source>
        <translation>CSV van de groep exporteren</translation>
    </message>
    <message>
        <source>Class %1 records.csv</source>
        <translation>Groep %1 resultaten.csv</translation>
    </message>
    <message>
        <source>the class server cannot be reached</source>
        <translation>de groepsserver is niet bereikbaar</translation>
    </message>
    <message>
        <source>Choose the pupils in the list first.</source>
        <translation>Kies eerst de leerlingen in de lijst.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %1 from the class with all their records (%Ln problems)? This cannot be undone; the class&apos;s computers drop what they keep of them.</source>
        <translation>
            <numerusform>%1 uit de groep verwijderen met alle resultaten (%Ln som)? Dit kan niet ongedaan gemaakt worden; de computers van de groep gooien weg wat ze ervan bewaren.</numerusform>
            <numerusform>%1 uit de groep verwijderen met alle resultaten (%Ln sommen)? Dit kan niet ongedaan gemaakt worden; de computers van de groep gooien weg wat ze ervan bewaren.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not deleted: %1</source>
        <translation>Niet verwijderd: %1</translation>
    </message>
    <message>
        <source>You have no other class to move pupils to: New Class... makes one.</source>
        <translation>Je hebt geen andere groep om leerlingen naartoe te verplaatsen: Nieuwe groep... maakt er een.</translation>
    </message>
    <message>
        <source>Move to Another Class</source>
        <translation>Naar een andere groep verplaatsen</translation>
    </message>
    <message>
        <source>Move %1 with their records to the class:</source>
        <translation>%1 met de resultaten verplaatsen naar de groep:</translation>
    </message>
    <message>
        <source>Not moved: %1</source>
        <translation>Niet verplaatst: %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete the class %1 with its %Ln pupils and all their records?</source>
        <translation>
            <numerusform>De groep %1 verwijderen met de %Ln leerling en alle resultaten?</numerusform>
            <numerusform>De groep %1 verwijderen met de %Ln leerlingen en al hun resultaten?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln problems go with them. This cannot be undone.</source>
        <translation>
            <numerusform>%Ln som gaat mee. Dit kan niet ongedaan gemaakt worden.</numerusform>
            <numerusform>%Ln sommen gaan mee. Dit kan niet ongedaan gemaakt worden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The class %1 is deleted.</source>
        <translation>De groep %1 is verwijderd.</translation>
    </message>
    <message>
        <source>You have no class here now: New Class... makes one.</source>
        <translation>Je hebt hier nu geen groep: Nieuwe groep... maakt er een.</translation>
    </message>
    <message>
        <source>Save Sign-in Cards</source>
        <translation>Inlogkaartjes bewaren</translation>
    </message>
    <message>
        <source>Class %1 sign-in cards.pdf</source>
        <translation>Groep %1 inlogkaartjes.pdf</translation>
    </message>
    <message>
        <source>Teachers of %1</source>
        <translation>Leerkrachten van %1</translation>
    </message>
    <message>
        <source>Teachers of the class, its own first</source>
        <translation>Leerkrachten van de groep, de eigen leerkracht eerst</translation>
    </message>
    <message>
        <source>T&amp;eachers of the class (its own teacher first):</source>
        <translation>L&amp;eerkrachten van de groep (de eigen leerkracht eerst):</translation>
    </message>
    <message>
        <source>Login name of a teacher to add</source>
        <translation>Inlognaam van een leerkracht om toe te voegen</translation>
    </message>
    <message>
        <source>&amp;Login name:</source>
        <translation>&amp;Inlognaam:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Weghalen</translation>
    </message>
    <message>
        <source>&amp;Hand the Class Over...</source>
        <translation>Groep &amp;overdragen...</translation>
    </message>
    <message>
        <source>Makes the teacher chosen in the list the class&apos;s own teacher, in your place</source>
        <translation>Maakt de leerkracht die in de lijst gekozen is de eigen leerkracht van de groep, in jouw plaats</translation>
    </message>
    <message>
        <source>Hand the class %1 to %2? They become its teacher, and you no longer have it.</source>
        <translation>De groep %1 aan %2 overdragen? Die wordt de leerkracht ervan, en jij hebt hem niet meer.</translation>
    </message>
    <message>
        <source>The class %1 is %2&apos;s now.</source>
        <translation>De groep %1 is nu van %2.</translation>
    </message>
</context>
<context>
    <name>progress::MasteryMap</name>
    <message>
        <source>Mastery map</source>
        <translation>Voortgangskaart</translation>
    </message>
    <message>
        <source>One row for each multiplier, one column for each kind of step: how often the first digit written was right</source>
        <translation>Eén rij per vermenigvuldiger, één kolom per soort stap: hoe vaak het eerste geschreven cijfer goed was</translation>
    </message>
    <message>
        <source>First step</source>
        <translation>Eerste stap</translation>
    </message>
    <message>
        <source>Middle steps</source>
        <translation>Middelste stappen</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>Laatste stap</translation>
    </message>
    <message>
        <source>One-digit product</source>
        <translation>Product van één cijfer</translation>
    </message>
    <message>
        <source>x %1</source>
        <translation>x %1</translation>
    </message>
    <message>
        <source>first step</source>
        <translation>eerste stap</translation>
    </message>
    <message>
        <source>middle steps</source>
        <translation>middelste stappen</translation>
    </message>
    <message>
        <source>last step</source>
        <translation>laatste stap</translation>
    </message>
    <message>
        <source>one-digit product</source>
        <translation>product van één cijfer</translation>
    </message>
    <message>
        <source>Times %1, %2: nothing written yet</source>
        <translation>Keer %1, %2: nog niets geschreven</translation>
    </message>
    <message>
        <source>learned</source>
        <translation>geleerd</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>bezig</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>nog niet</translation>
    </message>
    <message>
        <source>Times %1, %2: %3, %4 of %5 right the first time</source>
        <translation>Keer %1, %2: %3, %4 van %5 in één keer goed</translation>
    </message>
    <message>
        <source>Times %1, %2: %3 of %4 right the first time</source>
        <translation>Keer %1, %2: %3 van %4 in één keer goed</translation>
    </message>
</context>
<context>
    <name>progress::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>&amp;Right the first time, by multiplier and step:</source>
        <translation>&amp;In één keer goed, per vermenigvuldiger en stap:</translation>
    </message>
    <message>
        <source>Chart by</source>
        <translation>Grafiek per</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Per dag</translation>
    </message>
    <message>
        <source>By lesson</source>
        <translation>Per les</translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation>&amp;Grafiek:</translation>
    </message>
    <message>
        <source>Chart of digits right the first time</source>
        <translation>Grafiek van de cijfers die in één keer goed waren</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exporteren...</translation>
    </message>
    <message>
        <source>Saves every digit recorded for this pupil in a CSV file</source>
        <translation>Bewaart elk cijfer dat voor deze leerling is bijgehouden in een CSV-bestand</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Export Problems CSV</source>
        <translation>CSV van de sommen exporteren</translation>
    </message>
    <message>
        <source>%1 problems.csv</source>
        <translation>%1 sommen.csv</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Verslag als PDF bewaren</translation>
    </message>
    <message>
        <source>%1 report.pdf</source>
        <translation>%1 verslag.pdf</translation>
    </message>
    <message>
        <source>Records of %1</source>
        <translation>Resultaten van %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of this pupil&apos;s records were refused by the class server; they are kept on this computer.</source>
        <translation>
            <numerusform>%n resultaat van deze leerling is door de groepsserver geweigerd; het wordt op deze computer bewaard.</numerusform>
            <numerusform>%n resultaten van deze leerling zijn door de groepsserver geweigerd; ze worden op deze computer bewaard.</numerusform>
        </translation>
    </message>
    <message>
        <source>The records cannot be read: %1</source>
        <translation>De resultaten kunnen niet gelezen worden: %1</translation>
    </message>
    <message>
        <source>Problems: %L1, solved: %L2. Digits right the first time: %L3 of %L4.</source>
        <translation>Sommen: %L1, opgelost: %L2. Cijfers in één keer goed: %L3 van %L4.</translation>
    </message>
    <message>
        <source>Lesson %1</source>
        <translation>Les %1</translation>
    </message>
    <message>
        <source>Right the first time (%)</source>
        <translation>In één keer goed (%)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Les</translation>
    </message>
    <message>
        <source>%.0f%</source>
        <extracomment>The labels of the chart&apos;s percent axis: %.0f is the number; write the sign where your language puts it.</extracomment>
        <translation>%.0f%</translation>
    </message>
    <message>
        <source>Digits right the first time, by day</source>
        <translation>Cijfers in één keer goed, per dag</translation>
    </message>
    <message>
        <source>Digits right the first time, by lesson</source>
        <translation>Cijfers in één keer goed, per les</translation>
    </message>
    <message>
        <source>Nothing recorded yet.</source>
        <translation>Nog niets bijgehouden.</translation>
    </message>
    <message>
        <source>No slip found so far.</source>
        <translation>Nog geen slordigheidsfout gevonden.</translation>
    </message>
    <message>
        <source>Slips found most often:</source>
        <translation>Slordigheidsfouten die het vaakst voorkwamen:</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln time(s))</source>
        <translation>
            <numerusform>%1 (%Ln keer)</numerusform>
            <numerusform>%1 (%Ln keer)</numerusform>
        </translation>
    </message>
    <message>
        <source>No lesson done yet.</source>
        <translation>Nog geen les gedaan.</translation>
    </message>
    <message>
        <source>Lessons done: %1.</source>
        <translation>Lessen gedaan: %1.</translation>
    </message>
    <message>
        <source>Passed: %1.</source>
        <translation>Gehaald: %1.</translation>
    </message>
    <message>
        <source>Every lesson is passed.</source>
        <translation>Elke les is gehaald.</translation>
    </message>
    <message>
        <source>Next: lesson %1, %2.</source>
        <translation>Volgende: les %1, %2.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exporteren</translation>
    </message>
    <message>
        <source>%1 records.csv</source>
        <translation>%1 resultaten.csv</translation>
    </message>
</context>
<context>
    <name>progress::PupilDialog</name>
    <message>
        <source>Pupil</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>&amp;Pupils:</source>
        <translation>&amp;Leerlingen:</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Leerlingen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>Name of a new pupil, or the new name</source>
        <translation>Naam van een nieuwe leerling, of de nieuwe naam</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>Adds a pupil with the name typed and chooses them</source>
        <translation>Voegt een leerling toe met de getypte naam en kiest die</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Hernoemen</translation>
    </message>
    <message>
        <source>Gives the pupil chosen in the list the name typed</source>
        <translation>Geeft de leerling die in de lijst gekozen is de getypte naam</translation>
    </message>
    <message>
        <source>The records are kept on this computer.</source>
        <translation>De resultaten worden op deze computer bewaard.</translation>
    </message>
    <message>
        <source>The records are sent to the class server %1.</source>
        <translation>De resultaten worden naar de groepsserver %1 gestuurd.</translation>
    </message>
    <message>
        <source>Class &amp;server...</source>
        <translation>Groeps&amp;server...</translation>
    </message>
    <message>
        <source>Sends the records to the class&apos;s server, or keeps them here</source>
        <translation>Stuurt de resultaten naar de server van de groep, of bewaart ze hier</translation>
    </message>
    <message>
        <source>Pupils whose records go to a class server cannot be renamed here.</source>
        <translation>Leerlingen van wie de resultaten naar een groepsserver gaan, kunnen hier niet hernoemd worden.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Kiezen</translation>
    </message>
    <message>
        <source>No Pupil</source>
        <translation>Geen leerling</translation>
    </message>
    <message>
        <source>Stops recording: no pupil is chosen</source>
        <translation>Stopt met bijhouden: er is geen leerling gekozen</translation>
    </message>
    <message>
        <source>C&amp;lass:</source>
        <translation>&amp;Groep:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>The pupils cannot be read: %1</source>
        <translation>De leerlingen kunnen niet gelezen worden: %1</translation>
    </message>
    <message>
        <source>%1 is in the list.</source>
        <translation>%1 staat in de lijst.</translation>
    </message>
    <message>
        <source>%1 is now called %2.</source>
        <translation>%1 heet nu %2.</translation>
    </message>
    <message>
        <source>(choose the class)</source>
        <translation>(kies de groep)</translation>
    </message>
</context>
<context>
    <name>progress::PupilsDialog</name>
    <message>
        <source>Pupils of %1</source>
        <translation>Leerlingen van %1</translation>
    </message>
    <message>
        <source>Pupils of the class and their sign-in codes</source>
        <translation>Leerlingen van de groep en hun inlogcodes</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>&amp;Pupils (a code shows here once, when it is made):</source>
        <translation>&amp;Leerlingen (een code is hier één keer te zien, als die gemaakt wordt):</translation>
    </message>
    <message>
        <source>Name of a pupil to add</source>
        <translation>Naam van een leerling om toe te voegen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>Adds the pupil named, with a new code</source>
        <translation>Voegt de genoemde leerling toe, met een nieuwe code</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Hernoemen...</translation>
    </message>
    <message>
        <source>Gives the pupil chosen another name</source>
        <translation>Geeft de gekozen leerling een andere naam</translation>
    </message>
    <message>
        <source>New &amp;Code</source>
        <translation>Nieuwe &amp;code</translation>
    </message>
    <message>
        <source>Makes a new code for each pupil chosen; their old code stops working</source>
        <translation>Maakt een nieuwe code voor elke gekozen leerling; de oude code werkt niet meer</translation>
    </message>
    <message>
        <source>&amp;Let Sign In</source>
        <translation>&amp;Laten inloggen</translation>
    </message>
    <message>
        <source>Lets the pupils chosen sign in again at once after wrong codes, with their code</source>
        <translation>Laat de gekozen leerlingen na foute codes meteen weer inloggen, met hun code</translation>
    </message>
    <message>
        <source>&amp;End Sign-ins</source>
        <translation>Inloggen &amp;beëindigen</translation>
    </message>
    <message>
        <source>Ends every sign-in of the pupils chosen; work not yet sent from them is kept aside</source>
        <translation>Beëindigt elke inlog van de gekozen leerlingen; werk dat nog niet verstuurd is, wordt apart gezet</translation>
    </message>
    <message>
        <source>&amp;Sign-in Cards...</source>
        <translation>&amp;Inlogkaartjes...</translation>
    </message>
    <message>
        <source>Makes new codes for the pupils chosen, or the whole class, and saves a page of cards with each name and code as a PDF file</source>
        <translation>Maakt nieuwe codes voor de gekozen leerlingen, of de hele groep, en bewaart een pagina met kaartjes met elke naam en code als PDF-bestand</translation>
    </message>
    <message>
        <source>given</source>
        <translation>gegeven</translation>
    </message>
    <message>
        <source>no code yet</source>
        <translation>nog geen code</translation>
    </message>
    <message>
        <source>locked after wrong codes until %1</source>
        <translation>vergrendeld na foute codes tot %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sign-in(s) may still send work</source>
        <translation>
            <numerusform>%Ln inlog kan nog werk sturen</numerusform>
            <numerusform>%Ln inlogs kunnen nog werk sturen</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose one pupil in the list first.</source>
        <translation>Kies eerst één leerling in de lijst.</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>%1 hernoemen</translation>
    </message>
    <message>
        <source>&amp;New name for %1:</source>
        <translation>&amp;Nieuwe naam voor %1:</translation>
    </message>
    <message>
        <source>Choose the pupils in the list first.</source>
        <translation>Kies eerst de leerlingen in de lijst.</translation>
    </message>
    <message numerus="yes">
        <source>Make new codes for %Ln pupil(s) and save their cards? Their old codes stop working, and each sign-in of theirs ends.</source>
        <translation>
            <numerusform>Een nieuwe code maken voor %Ln leerling en het kaartje bewaren? De oude code werkt niet meer, en elke inlog ervan eindigt.</numerusform>
            <numerusform>Nieuwe codes maken voor %Ln leerlingen en hun kaartjes bewaren? Hun oude codes werken niet meer, en elke inlog van hen eindigt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a new code for %1? The old one stops working, and each sign-in of theirs ends.</source>
        <translation>Een nieuwe code maken voor %1? De oude werkt niet meer, en elke inlog ervan eindigt.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sign-in(s) ended.</source>
        <translation>
            <numerusform>%Ln inlog beëindigd.</numerusform>
            <numerusform>%Ln inlogs beëindigd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign-in cards of %1</source>
        <translation>Inlogkaartjes van %1</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Groep %1</translation>
    </message>
    <message>
        <source>Choose your name, then type your code.</source>
        <translation>Kies je naam en typ dan je code.</translation>
    </message>
</context>
<context>
    <name>progress::ScrollingWindow</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Export Pro&amp;blems CSV...</source>
        <translation>CSV van de &amp;sommen exporteren...</translation>
    </message>
    <message>
        <source>Saves one line for every problem recorded in a CSV file</source>
        <translation>Bewaart één regel voor elke bijgehouden som in een CSV-bestand</translation>
    </message>
    <message>
        <source>Pr&amp;int Report...</source>
        <translation>Verslag af&amp;drukken...</translation>
    </message>
    <message>
        <source>Prints a report of the records shown here</source>
        <translation>Drukt een verslag af van de resultaten die hier te zien zijn</translation>
    </message>
    <message>
        <source>Save Report as P&amp;DF...</source>
        <translation>Verslag als P&amp;DF bewaren...</translation>
    </message>
    <message>
        <source>Saves a report of the records shown here as a PDF file</source>
        <translation>Bewaart een verslag van de resultaten die hier te zien zijn als PDF-bestand</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Bezig met lezen...</translation>
    </message>
    <message>
        <source>Saved in %1.</source>
        <translation>Bewaard in %1.</translation>
    </message>
</context>
<context>
    <name>progress::SignInDialog</name>
    <message numerus="yes">
        <source>Too many wrong codes. Wait %n minute(s) and try again, or ask your teacher.</source>
        <translation>
            <numerusform>Te veel foute codes. Wacht %n minuut en probeer het opnieuw, of vraag het je leerkracht.</numerusform>
            <numerusform>Te veel foute codes. Wacht %n minuten en probeer het opnieuw, of vraag het je leerkracht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Your code</source>
        <translation>Je code</translation>
    </message>
    <message>
        <source>The six digits your teacher gave you</source>
        <translation>De zes cijfers die je van je leerkracht kreeg</translation>
    </message>
    <message>
        <source>Type your &amp;code:</source>
        <translation>Typ je &amp;code:</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>Het laatste cijfer wissen</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>&amp;Inloggen</translation>
    </message>
    <message>
        <source>Your code has six digits.</source>
        <translation>Je code heeft zes cijfers.</translation>
    </message>
    <message>
        <source>Checking your code...</source>
        <translation>Je code wordt gecontroleerd...</translation>
    </message>
    <message>
        <source>That code is not right. Try again, or ask your teacher.</source>
        <translation>Die code klopt niet. Probeer het opnieuw, of vraag het je leerkracht.</translation>
    </message>
    <message>
        <source>You have no code yet. Ask your teacher for one.</source>
        <translation>Je hebt nog geen code. Vraag je leerkracht om een code.</translation>
    </message>
    <message>
        <source>Your teacher has not put you in this class yet. Ask your teacher.</source>
        <translation>Je leerkracht heeft je nog niet in deze groep gezet. Vraag het je leerkracht.</translation>
    </message>
    <message numerus="yes">
        <source>The class server cannot be reached, and you have not signed in on this computer in the last %n hour(s). Ask your teacher.</source>
        <translation>
            <numerusform>De groepsserver is niet bereikbaar, en je hebt het afgelopen %n uur niet op deze computer ingelogd. Vraag het je leerkracht.</numerusform>
            <numerusform>De groepsserver is niet bereikbaar, en je hebt de afgelopen %n uur niet op deze computer ingelogd. Vraag het je leerkracht.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>A pupil&apos;s name cannot be empty.</source>
        <translation>De naam van een leerling mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name can have at most %1 characters.</source>
        <translation>De naam van een leerling mag hoogstens %1 tekens hebben.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name cannot hold control characters.</source>
        <translation>De naam van een leerling mag geen stuurtekens bevatten.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name cannot begin with = + - or @.</source>
        <translation>De naam van een leerling mag niet beginnen met = + - of @.</translation>
    </message>
    <message>
        <source>These records have no class to name.</source>
        <translation>Deze resultaten hebben geen groep om een naam te geven.</translation>
    </message>
    <message>
        <source>These records are not a school&apos;s classes.</source>
        <translation>Deze resultaten zijn geen groepen van een school.</translation>
    </message>
    <message>
        <source>These records cannot be exported by table.</source>
        <translation>Deze resultaten kunnen niet per tabel geëxporteerd worden.</translation>
    </message>
    <message>
        <source>%1 is not a class server address such as postgresql://USER@HOST:5432/DATABASE.</source>
        <translation>%1 is geen adres van een groepsserver zoals postgresql://USER@HOST:5432/DATABASE.</translation>
    </message>
    <message>
        <source>A class server address may not hold the password: put it in ~/.pgpass or PGPASSWORD.</source>
        <translation>Het adres van een groepsserver mag het wachtwoord niet bevatten: zet het in ~/.pgpass of PGPASSWORD.</translation>
    </message>
    <message>
        <source>%1 must name the user, the server and the database: postgresql://USER@HOST:5432/DATABASE.</source>
        <translation>%1 moet de gebruiker, de server en de database noemen: postgresql://USER@HOST:5432/DATABASE.</translation>
    </message>
    <message>
        <source>The class server setting %1 is not one this program passes on (it knows %2).</source>
        <translation>De instelling %1 van de groepsserver is er geen die dit programma doorgeeft (het kent %2).</translation>
    </message>
    <message>
        <source>A class&apos;s name is 1 to %1 characters, without invisible characters, and does not begin with = + - or @.</source>
        <translation>De naam van een groep heeft 1 tot %1 tekens, zonder onzichtbare tekens, en begint niet met = + - of @.</translation>
    </message>
    <message>
        <source>The records module (%1) is not installed.</source>
        <translation>De resultatenmodule (%1) is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>No pupil is chosen: %1</source>
        <translation>Er is geen leerling gekozen: %1</translation>
    </message>
    <message>
        <source>The records of %1 cannot be read (%2). Practice goes on without them: the lessons as if from the start, and no work from the teacher.</source>
        <translation>De resultaten van %1 kunnen niet gelezen worden (%2). Het oefenen gaat zonder verder: de lessen als vanaf het begin, en geen werk van de leerkracht.</translation>
    </message>
    <message>
        <source>The assignment could not be set in %1 (%2).</source>
        <translation>De opdracht kon niet gegeven worden in %1 (%2).</translation>
    </message>
    <message>
        <source>Work on an assignment could not be recorded in %1 (%2).</source>
        <translation>Werk aan een opdracht kon niet bijgehouden worden in %1 (%2).</translation>
    </message>
    <message>
        <source>A finished assignment could not be recorded in %1 (%2).</source>
        <translation>Een afgemaakte opdracht kon niet bijgehouden worden in %1 (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2).</source>
        <translation>%1 kan niet gebruikt worden (%2).</translation>
    </message>
    <message>
        <source>The pupil %1 could not be added (%2).</source>
        <translation>De leerling %1 kon niet toegevoegd worden (%2).</translation>
    </message>
    <message>
        <source>Pupils whose records go to a class server cannot be renamed here.</source>
        <translation>Leerlingen van wie de resultaten naar een groepsserver gaan, kunnen hier niet hernoemd worden.</translation>
    </message>
    <message>
        <source>its queue for the class server was written by a newer version of this program (queue version %1; this version knows up to %2)</source>
        <translation>de wachtrij voor de groepsserver is geschreven door een nieuwere versie van dit programma (wachtrijversie %1; deze versie kent tot %2)</translation>
    </message>
    <message>
        <source>the teacher ended the sign-in it was done in</source>
        <translation>de leerkracht heeft de inlog beëindigd waarin het gemaakt is</translation>
    </message>
    <message>
        <source>the sign-in it was done in is too old to send</source>
        <translation>de inlog waarin het gemaakt is, is te oud om te versturen</translation>
    </message>
    <message>
        <source>it was done before pupils signed in on this computer</source>
        <translation>het is gemaakt voordat leerlingen op deze computer inlogden</translation>
    </message>
    <message>
        <source>the class server does not know the sign-in it was done in</source>
        <translation>de groepsserver kent de inlog niet waarin het gemaakt is</translation>
    </message>
    <message>
        <source>the school deleted the class %1</source>
        <translation>de school heeft de groep %1 verwijderd</translation>
    </message>
    <message>
        <source>The school deleted the class %1: this computer keeps its entries for it.</source>
        <translation>De school heeft de groep %1 verwijderd: deze computer bewaart de gegevens ervan.</translation>
    </message>
    <message>
        <source>The school has a class called %1 already.</source>
        <translation>De school heeft al een groep die %1 heet.</translation>
    </message>
    <message>
        <source>The class&apos;s name could not be kept in %1 (%2).</source>
        <translation>De naam van de groep kon niet bewaard worden in %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is the records file itself; choose another file for the export.</source>
        <translation>%1 is het resultatenbestand zelf; kies een ander bestand voor de export.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2).</source>
        <translation>%1 kan niet geschreven worden (%2).</translation>
    </message>
    <message>
        <source>There is no pupil called %1 in %2.</source>
        <translation>Er is geen leerling die %1 heet in %2.</translation>
    </message>
    <message>
        <source>The records in %1 cannot be read (%2).</source>
        <translation>De resultaten in %1 kunnen niet gelezen worden (%2).</translation>
    </message>
    <message>
        <source>%1 is not an empty folder: the pupil&apos;s records are written into a new or empty one.</source>
        <translation>%1 is geen lege map: de resultaten van de leerling worden in een nieuwe of lege map geschreven.</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>de map kan niet gemaakt worden</translation>
    </message>
    <message>
        <source>the pupil&apos;s records could not be sealed</source>
        <translation>de resultaten van de leerling konden niet verzegeld worden</translation>
    </message>
    <message>
        <source>Only a teacher of the class may do that.</source>
        <translation>Alleen een leerkracht van de groep mag dat doen.</translation>
    </message>
    <message>
        <source>The class has no pupil called %1.</source>
        <translation>De groep heeft geen leerling die %1 heet.</translation>
    </message>
    <message>
        <source>The class server&apos;s records are older than this program: the school&apos;s administrator brings them up to date (--set-up-school).</source>
        <translation>De gegevens op de groepsserver zijn ouder dan dit programma: de beheerder van de school werkt ze bij (--set-up-school).</translation>
    </message>
    <message>
        <source>The class has a pupil called %1 already.</source>
        <translation>De groep heeft al een leerling die %1 heet.</translation>
    </message>
    <message>
        <source>the teacher took %1 out of the class</source>
        <translation>de leerkracht heeft %1 uit de groep gehaald</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 is geen bestand.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>%1 kan niet gelezen worden (%2).</translation>
    </message>
    <message>
        <source>%1 is not a records file of this program.</source>
        <translation>%1 is geen resultatenbestand van dit programma.</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be read (%2).</source>
        <translation>%1 is beschadigd en kan niet gelezen worden (%2).</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be read.</source>
        <translation>%1 is beschadigd en kan niet gelezen worden.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed.</source>
        <translation>Het SQLite-stuurprogramma van Qt is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2).</source>
        <translation>%1 kan niet geopend worden (%2).</translation>
    </message>
    <message>
        <source>%1 is in use on %2 since %3. Close the tutor there and try again.</source>
        <translation>%1 is in gebruik op %2 sinds %3. Sluit het oefenprogramma daar en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close it and try again.</source>
        <translation>%1 is in gebruik door een ander programma. Sluit het en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>De map %1 kan niet gemaakt worden.</translation>
    </message>
    <message>
        <source>The school&apos;s records at %1 cannot be set up: %2</source>
        <translation>De gegevens van de school op %1 kunnen niet ingericht worden: %2</translation>
    </message>
    <message>
        <source>the roles %1 are missing; the administrator makes them first (NOLOGIN).</source>
        <translation>de rollen %1 ontbreken; de beheerder maakt ze eerst (NOLOGIN).</translation>
    </message>
    <message>
        <source>%1 is a teacher; the school&apos;s administrator sets up its records.</source>
        <translation>%1 is een leerkracht; de beheerder van de school richt de gegevens in.</translation>
    </message>
    <message>
        <source>%1 may not act as zembrisk_owner.</source>
        <translation>%1 mag niet optreden als zembrisk_owner.</translation>
    </message>
    <message>
        <source>zembrisk_owner may not create in the database&apos;s schema (make the database with OWNER zembrisk_owner): %1</source>
        <translation>zembrisk_owner mag niets maken in het schema van de database (maak de database met OWNER zembrisk_owner): %1</translation>
    </message>
    <message>
        <source>The school&apos;s records are set up at %1 (records version %2). Each teacher opens a class with: zembrisk --class ADDRESS --class-name NAME.</source>
        <translation>De gegevens van de school zijn ingericht op %1 (gegevensversie %2). Elke leerkracht opent een groep met: zembrisk --class ADDRESS --class-name NAME.</translation>
    </message>
    <message>
        <source>The class&apos;s records at %1 are now a school&apos;s (records version %2): the class %3 keeps its %4 pupils and %5 problems, and %6 is its teacher.</source>
        <translation>De gegevens van de groep op %1 zijn nu die van een school (gegevensversie %2): de groep %3 houdt de %4 leerlingen en %5 sommen, en %6 is de leerkracht.</translation>
    </message>
    <message>
        <source>The school&apos;s records at %1 are brought up from version %2 to %3.</source>
        <translation>De gegevens van de school op %1 zijn bijgewerkt van versie %2 naar %3.</translation>
    </message>
    <message>
        <source>The school&apos;s records at %1 are up to date (records version %2); the teachers&apos; and computers&apos; rights are granted again.</source>
        <translation>De gegevens van de school op %1 zijn bijgewerkt (gegevensversie %2); de rechten van de leerkrachten en de computers zijn opnieuw toegekend.</translation>
    </message>
    <message>
        <source>Only the class&apos;s own teacher may do that.</source>
        <translation>Alleen de eigen leerkracht van de groep mag dat doen.</translation>
    </message>
    <message>
        <source>%1 is not one of your classes.</source>
        <translation>%1 is niet een van jouw groepen.</translation>
    </message>
    <message>
        <source>The class %1 has a pupil called %2 already.</source>
        <translation>De groep %1 heeft al een leerling die %2 heet.</translation>
    </message>
    <message>
        <source>%1 is not a teacher of this school.</source>
        <translation>%1 is geen leerkracht van deze school.</translation>
    </message>
    <message>
        <source>%1 cannot be taken off the class (only its own teacher may, and never themselves).</source>
        <translation>%1 kan niet uit de groep gehaald worden (alleen de eigen leerkracht mag dat, en nooit zichzelf).</translation>
    </message>
    <message numerus="yes">
        <source>The class server refused %n entries; they are kept on this computer (%1).</source>
        <translation>
            <numerusform>De groepsserver weigerde %n gegeven; het wordt op deze computer bewaard (%1).</numerusform>
            <numerusform>De groepsserver weigerde %n gegevens; ze worden op deze computer bewaard (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>The class server %1 cannot be reached (%2).</source>
        <translation>De groepsserver %1 is niet bereikbaar (%2).</translation>
    </message>
    <message>
        <source>The class server %1 cannot be used (%2).</source>
        <translation>De groepsserver %1 kan niet gebruikt worden (%2).</translation>
    </message>
    <message>
        <source>The records on the class server %1 are not set up for this version yet: the school&apos;s administrator sets them up (zembrisk --set-up-school).</source>
        <translation>De gegevens op de groepsserver %1 zijn nog niet ingericht voor deze versie: de beheerder van de school richt ze in (zembrisk --set-up-school).</translation>
    </message>
    <message>
        <source>There is already a pupil called %1.</source>
        <translation>Er is al een leerling die %1 heet.</translation>
    </message>
    <message>
        <source>The pupil %1 could not be renamed (%2).</source>
        <translation>De leerling %1 kon niet hernoemd worden (%2).</translation>
    </message>
    <message>
        <source>A problem could not be recorded in %1 (%2).</source>
        <translation>Een som kon niet bijgehouden worden in %1 (%2).</translation>
    </message>
    <message>
        <source>A problem could not be recorded in %1: there is no pupil called %2.</source>
        <translation>Een som kon niet bijgehouden worden in %1: er is geen leerling die %2 heet.</translation>
    </message>
    <message>
        <source>A lesson could not be recorded in %1 (%2).</source>
        <translation>Een les kon niet bijgehouden worden in %1 (%2).</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of this program (records version %2; this version knows up to %3).</source>
        <translation>%1 is geschreven door een nieuwere versie van dit programma (gegevensversie %2; deze versie kent tot %3).</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed, so the class server cannot be reached: install the package libqt6sql6-psql.</source>
        <translation>Het PostgreSQL-stuurprogramma van Qt is niet geïnstalleerd, dus de groepsserver is niet bereikbaar: installeer het pakket libqt6sql6-psql.</translation>
    </message>
</context>
<context>
    <name>records::RecordsSession</name>
    <message>
        <source>Records cannot be kept: %1

The tutor goes on without keeping records.</source>
        <translation>De resultaten kunnen niet bewaard worden: %1

Het oefenprogramma gaat verder zonder resultaten te bewaren.</translation>
    </message>
    <message>
        <source>Your work is saved on this computer and will be sent later.</source>
        <translation>Je werk is op deze computer bewaard en wordt later verstuurd.</translation>
    </message>
    <message>
        <source>The class cannot be shown: %1</source>
        <translation>De groep kan niet getoond worden: %1</translation>
    </message>
    <message>
        <source>Your teacher has set you new work: %1.</source>
        <translation>Je leerkracht heeft nieuw werk voor je klaargezet: %1.</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Just write zero!</source>
        <translation>Schrijf gewoon nul!</translation>
    </message>
    <message>
        <source>Just write down the number %1!</source>
        <translation>Schrijf gewoon het getal %1!</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just write down any Carried Tens.</source>
        <translation>Nu ben je voorbij het laatste cijfer. Schrijf alleen de onthouden tientallen op.</translation>
    </message>
    <message>
        <source>Add %1 to itself. Write down the result.</source>
        <translation>Tel %1 bij zichzelf op. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Add %1 to itself. Carry Tens. Write down the result.</source>
        <translation>Tel %1 bij zichzelf op. Onthoud de tientallen. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say HALF the last number and subtract TWO. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Nu ben je voorbij het laatste cijfer. Zeg gewoon de HELFT van het laatste cijfer en trek er TWEE af. Laat de rest weg. Onthoud de tientallen. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Double the resulting number. Write down the result.</source>
        <translation>Trek %1 af van TIEN. Verdubbel het getal dat je krijgt. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Ten. Double the resulting number. Since the original number %1 is odd, add FIVE. Write down the result.</source>
        <translation>Trek eerst %1 af van tien. Verdubbel het getal dat je krijgt. Omdat het oorspronkelijke cijfer %1 oneven is, tel je er VIJF bij op. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Subtract %1 from Nine. Double the result. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Trek %1 af van negen. Verdubbel de uitkomst. Tel de helft van het vorige cijfer van het getal erbij op. Laat de rest weg. Onthoud de tientallen. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Nine. Double the result. Since %1 is an odd number, add FIVE. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Trek eerst %1 af van negen. Verdubbel de uitkomst. Omdat %1 oneven is, tel je er VIJF bij op. Tel de helft van het vorige cijfer van het getal erbij op. Laat de rest weg. Onthoud de tientallen. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number and subtract one. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Nu ben je voorbij het laatste cijfer. Zeg gewoon de helft van het laatste cijfer en trek er één af. Laat de rest weg. Onthoud de tientallen. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Subtract %1 from Ten. Write down the result.</source>
        <translation>Trek %1 af van tien. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Ten. Since %1 is an odd number, add Five. Write down the result.</source>
        <translation>Trek eerst %1 af van tien. Omdat %1 oneven is, tel je er vijf bij op. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Subtract %1 from Nine, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Trek %1 af van negen en tel dan de helft van het vorige cijfer van het getal erbij op. Laat de rest weg. Onthoud de tientallen. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Nine. Since %1 is an odd number, add Five, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Trek eerst %1 af van negen. Omdat %1 oneven is, tel je er vijf bij op, en dan de helft van het vorige cijfer van het getal. Laat de rest weg. Onthoud de tientallen. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number. Drop any fraction. Write down the result.</source>
        <translation>Nu ben je voorbij het laatste cijfer. Zeg gewoon de helft van het laatste cijfer. Laat de rest weg. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Since %1 is an even number, write down Zero.</source>
        <translation>Omdat %1 even is, schrijf je nul op.</translation>
    </message>
    <message>
        <source>Since %1 is an odd number, write down Five.</source>
        <translation>Omdat %1 oneven is, schrijf je vijf op.</translation>
    </message>
    <message>
        <source>Since %1 is an even number, say Zero, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.</source>
        <translation>Omdat %1 even is, zeg je nul en tel je de helft van het vorige cijfer van het getal erbij op. Laat de rest weg. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Since %1 is an odd number, say Five, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.</source>
        <translation>Omdat %1 oneven is, zeg je vijf en tel je de helft van het vorige cijfer van het getal erbij op. Laat de rest weg. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say HALF the last number. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Nu ben je voorbij het laatste cijfer. Zeg gewoon de HELFT van het laatste cijfer. Laat de rest weg. Onthoud de tientallen. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Say the number. Write down the result.</source>
        <translation>Zeg het cijfer. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Say the number. Since %1 is an odd number, add FIVE. Write down the result.</source>
        <translation>Zeg het cijfer. Omdat %1 oneven is, tel je er VIJF bij op. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Say the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Zeg het cijfer. Tel de helft van het vorige cijfer van het getal erbij op. Laat de rest weg. Onthoud de tientallen. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Say the number. Since %1 is an odd number, add FIVE, then add HALF the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Zeg het cijfer. Omdat %1 oneven is, tel je er VIJF bij op, en dan de HELFT van het vorige cijfer van het getal. Laat de rest weg. Onthoud de tientallen. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Nu ben je voorbij het laatste cijfer. Zeg gewoon de helft van het laatste cijfer. Laat de rest weg. Onthoud de tientallen. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Double the number. Write down the result.</source>
        <translation>Verdubbel het cijfer. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Double the number. Since %1 is an odd number, add Five. Write down the result.</source>
        <translation>Verdubbel het cijfer. Omdat %1 oneven is, tel je er vijf bij op. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Double the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Verdubbel het cijfer. Tel de helft van het vorige cijfer van het getal erbij op. Laat de rest weg. Onthoud de tientallen. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Double the number. Since %1 is an odd number, add Five. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Verdubbel het cijfer. Omdat %1 oneven is, tel je er vijf bij op. Tel de helft van het vorige cijfer van het getal erbij op. Laat de rest weg. Onthoud de tientallen. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just reduce the last number by TWO. Carry Tens. Write down the result.</source>
        <translation>Nu ben je voorbij het laatste cijfer. Trek gewoon TWEE af van het laatste cijfer. Onthoud de tientallen. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Double the result. Write down the result.</source>
        <translation>Trek %1 af van TIEN. Verdubbel de uitkomst. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Subtract %1 from NINE. Double the result. Add the preceding number of the multiplicand. Carry Tens. Write down the result.</source>
        <translation>Trek %1 af van NEGEN. Verdubbel de uitkomst. Tel het vorige cijfer van het getal erbij op. Onthoud de tientallen. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Say the last number. Reduce it by ONE. Carry Tens. Write down the result.</source>
        <translation>Nu ben je voorbij het laatste cijfer. Zeg het laatste cijfer. Trek er ÉÉN af. Onthoud de tientallen. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Write down the result.</source>
        <translation>Trek %1 af van TIEN. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Subtract %1 from NINE. Add the preceding number of the multiplicand. Carry Tens. Write down the result.</source>
        <translation>Trek %1 af van NEGEN. Tel het vorige cijfer van het getal erbij op. Onthoud de tientallen. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>Rule for Zero:</source>
        <translation>Regel voor nul:</translation>
    </message>
    <message>
        <source>Zero times any number is Zero!</source>
        <translation>Nul keer elk getal is nul!</translation>
    </message>
    <message>
        <source>Rule for One:</source>
        <translation>Regel voor één:</translation>
    </message>
    <message>
        <source>Simply copy down the number unchanged!</source>
        <translation>Schrijf het getal gewoon over zoals het is!</translation>
    </message>
    <message>
        <source>Rule for Two:</source>
        <translation>Regel voor twee:</translation>
    </message>
    <message>
        <source>Add each digit of the multiplicand to itself. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Tel elk cijfer van het getal bij zichzelf op. Tel de &quot;onthouden tientallen&quot; erbij. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Rule for Three:</source>
        <translation>Regel voor drie:</translation>
    </message>
    <message>
        <source>First step:</source>
        <translation>Eerste stap:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Double the result. If the original number is Odd, add FIVE. Write down the result.</source>
        <translation>Trek het eerste cijfer van het getal af van TIEN. Verdubbel de uitkomst. Als het oorspronkelijke cijfer oneven is, tel je er VIJF bij op. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Middle steps:</source>
        <translation>Middelste stappen:</translation>
    </message>
    <message>
        <source>Subtract each middle number from NINE. Double the result. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Do this to the last number of the multiplicand.</source>
        <translation>Trek elk middelste cijfer af van NEGEN. Verdubbel de uitkomst. Tel de HELFT van de buur erbij, zonder rest. Als het oorspronkelijke cijfer oneven is, tel je er VIJF bij op. Doe dit tot en met het laatste cijfer van het getal.</translation>
    </message>
    <message>
        <source>Last step:</source>
        <translation>Laatste stap:</translation>
    </message>
    <message>
        <source>Take HALF the last number and reduce it by TWO. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Neem de HELFT van het laatste cijfer en trek er TWEE af. Tel de &quot;onthouden tientallen&quot; erbij. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Rule for Four:</source>
        <translation>Regel voor vier:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. If the original number is Odd, add FIVE. Write down the result.</source>
        <translation>Trek het eerste cijfer van het getal af van TIEN. Als het oorspronkelijke cijfer oneven is, tel je er VIJF bij op. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Subtract each number from NINE. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Do this to the last number. Add carried tens. Write down the result.</source>
        <translation>Trek elk cijfer af van NEGEN. Tel de HELFT van de buur erbij, zonder rest. Als het oorspronkelijke cijfer oneven is, tel je er VIJF bij op. Doe dit tot en met het laatste cijfer. Tel de onthouden tientallen erbij. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Take HALF of the left-hand number, and subtract ONE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Neem de HELFT van het linkercijfer en trek er ÉÉN af. Tel de &quot;onthouden tientallen&quot; erbij. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Rule for Five:</source>
        <translation>Regel voor vijf:</translation>
    </message>
    <message>
        <source>Just LOOK at the number to see if it is Odd or Even.</source>
        <translation>KIJK alleen naar het cijfer: is het oneven of even?</translation>
    </message>
    <message>
        <source>If the original number is even, say ZERO, but if the original number is Odd, say FIVE.</source>
        <translation>Als het oorspronkelijke cijfer even is, zeg je NUL, maar als het oneven is, zeg je VIJF.</translation>
    </message>
    <message>
        <source>Add HALF of the neighbor without the fractions. Write down the result</source>
        <translation>Tel de HELFT van de buur erbij, zonder rest. Schrijf de uitkomst op</translation>
    </message>
    <message>
        <source>Interestingly, there will never be &quot;carried tens&quot; in this rule.</source>
        <translation>Leuk om te weten: bij deze regel zijn er nooit &quot;onthouden tientallen&quot;.</translation>
    </message>
    <message>
        <source>Rule for Six:</source>
        <translation>Regel voor zes:</translation>
    </message>
    <message>
        <source>Take each number of the multiplicand in turn. Add HALF the neighbor. If the original number is Odd, add FIVE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Neem om de beurt elk cijfer van het getal. Tel de HELFT van de buur erbij. Als het oorspronkelijke cijfer oneven is, tel je er VIJF bij op. Tel de &quot;onthouden tientallen&quot; erbij. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Rule for Seven:</source>
        <translation>Regel voor zeven:</translation>
    </message>
    <message>
        <source>Take each number of the multiplicand in turn.</source>
        <translation>Neem om de beurt elk cijfer van het getal.</translation>
    </message>
    <message>
        <source>Double it. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Verdubbel het. Tel de HELFT van de buur erbij, zonder rest. Als het oorspronkelijke cijfer oneven is, tel je er VIJF bij op. Tel de &quot;onthouden tientallen&quot; erbij. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Rule for Eight:</source>
        <translation>Regel voor acht:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Double the result. Write down the result.</source>
        <translation>Trek het eerste cijfer van het getal af van TIEN. Verdubbel de uitkomst. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Subtract each following number from NINE. Double the result. Add the WHOLE neighbor. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Trek elk volgend cijfer af van NEGEN. Verdubbel de uitkomst. Tel de HELE buur erbij. Tel de &quot;onthouden tientallen&quot; erbij. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Do this to the left-hand number as well.</source>
        <translation>Doe dit ook met het linkercijfer.</translation>
    </message>
    <message>
        <source>Take the left-hand number, and reduce it by TWO. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Neem het linkercijfer en trek er TWEE af. Tel de &quot;onthouden tientallen&quot; erbij. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Rule for Nine:</source>
        <translation>Regel voor negen:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Write down the result.</source>
        <translation>Trek het eerste cijfer van het getal af van TIEN. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Subtract each number from NINE. Add the WHOLE neighbor. Write down the result.</source>
        <translation>Trek elk cijfer af van NEGEN. Tel de HELE buur erbij. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Take the left hand number and reduce it by ONE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Neem het linkercijfer en trek er ÉÉN af. Tel de &quot;onthouden tientallen&quot; erbij. Schrijf de uitkomst op.</translation>
    </message>
    <message>
        <source>Zero times any number is zero: the product is 0.</source>
        <translation>Nul keer elk getal is nul: het product is 0.</translation>
    </message>
    <message>
        <source>Copy each digit of the multiplicand, from the right. There are no carried tens.</source>
        <translation>Schrijf elk cijfer van het getal over, van rechts af. Er zijn geen onthouden tientallen.</translation>
    </message>
    <message>
        <source>Each step, from the right: double the digit and add the carried tens.</source>
        <translation>Elke stap, van rechts af: verdubbel het cijfer en tel de onthouden tientallen erbij.</translation>
    </message>
    <message>
        <source>Last step: write the carried tens.</source>
        <translation>Laatste stap: schrijf de onthouden tientallen op.</translation>
    </message>
    <message>
        <source>Write the last digit of each result and carry its tens to the next step.</source>
        <translation>Schrijf het laatste cijfer van elke uitkomst op en onthoud de tientallen voor de volgende stap.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten and double. If the digit is odd, add five.</source>
        <translation>Eerste stap: trek het cijfer af van tien en verdubbel. Als het cijfer oneven is, tel er vijf bij.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine and double. If the digit is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Middelste stappen: trek het cijfer af van negen en verdubbel. Als het cijfer oneven is, tel er vijf bij. Tel de helft van de buur erbij, zonder rest. Tel de onthouden tientallen erbij.</translation>
    </message>
    <message>
        <source>Last step: take half of the neighbor, dropping the fraction, subtract two and add the carried tens.</source>
        <translation>Laatste stap: neem de helft van de buur, zonder rest, trek er twee af en tel de onthouden tientallen erbij.</translation>
    </message>
    <message>
        <source>The neighbor is the digit on the right. Write the last digit of each result and carry its tens to the next step.</source>
        <translation>De buur is het cijfer rechts. Schrijf het laatste cijfer van elke uitkomst op en onthoud de tientallen voor de volgende stap.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten. If the digit is odd, add five.</source>
        <translation>Eerste stap: trek het cijfer af van tien. Als het cijfer oneven is, tel er vijf bij.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine. If the digit is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Middelste stappen: trek het cijfer af van negen. Als het cijfer oneven is, tel er vijf bij. Tel de helft van de buur erbij, zonder rest. Tel de onthouden tientallen erbij.</translation>
    </message>
    <message>
        <source>Last step: take half of the neighbor, dropping the fraction, subtract one and add the carried tens.</source>
        <translation>Laatste stap: neem de helft van de buur, zonder rest, trek er één af en tel de onthouden tientallen erbij.</translation>
    </message>
    <message>
        <source>Each step, from the right: start with five if the digit is odd, with zero if it is even. Add half of the neighbor, dropping the fraction.</source>
        <translation>Elke stap, van rechts af: begin met vijf als het cijfer oneven is, met nul als het even is. Tel de helft van de buur erbij, zonder rest.</translation>
    </message>
    <message>
        <source>Last step: write half of the neighbor, dropping the fraction.</source>
        <translation>Laatste stap: schrijf de helft van de buur op, zonder rest.</translation>
    </message>
    <message>
        <source>The neighbor is the digit on the right. There are never carried tens.</source>
        <translation>De buur is het cijfer rechts. Er zijn nooit onthouden tientallen.</translation>
    </message>
    <message>
        <source>Each step, from the right: take the digit. If it is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Elke stap, van rechts af: neem het cijfer. Als het oneven is, tel er vijf bij. Tel de helft van de buur erbij, zonder rest. Tel de onthouden tientallen erbij.</translation>
    </message>
    <message>
        <source>Last step: take half of the neighbor, dropping the fraction, and add the carried tens.</source>
        <translation>Laatste stap: neem de helft van de buur, zonder rest, en tel de onthouden tientallen erbij.</translation>
    </message>
    <message>
        <source>Each step, from the right: double the digit. If it is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Elke stap, van rechts af: verdubbel het cijfer. Als het oneven is, tel er vijf bij. Tel de helft van de buur erbij, zonder rest. Tel de onthouden tientallen erbij.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten and double.</source>
        <translation>Eerste stap: trek het cijfer af van tien en verdubbel.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine and double. Add the whole neighbor and the carried tens.</source>
        <translation>Middelste stappen: trek het cijfer af van negen en verdubbel. Tel de hele buur en de onthouden tientallen erbij.</translation>
    </message>
    <message>
        <source>Last step: take the neighbor, subtract two and add the carried tens.</source>
        <translation>Laatste stap: neem de buur, trek er twee af en tel de onthouden tientallen erbij.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten.</source>
        <translation>Eerste stap: trek het cijfer af van tien.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine. Add the whole neighbor and the carried tens.</source>
        <translation>Middelste stappen: trek het cijfer af van negen. Tel de hele buur en de onthouden tientallen erbij.</translation>
    </message>
    <message>
        <source>Last step: take the neighbor, subtract one and add the carried tens.</source>
        <translation>Laatste stap: neem de buur, trek er één af en tel de onthouden tientallen erbij.</translation>
    </message>
    <message>
        <source>You forgot the carried ten.</source>
        <translation>Je bent het onthouden tiental vergeten.</translation>
    </message>
    <message>
        <source>You forgot to add five for an odd digit.</source>
        <translation>Je bent vergeten vijf erbij te tellen voor een oneven cijfer.</translation>
    </message>
    <message>
        <source>Take half of the neighbor, not the whole neighbor.</source>
        <translation>Neem de helft van de buur, niet de hele buur.</translation>
    </message>
    <message>
        <source>Drop the fraction when you halve.</source>
        <translation>Laat de rest weg als je halveert.</translation>
    </message>
    <message>
        <source>Subtract from nine here, not from ten.</source>
        <translation>Trek hier af van negen, niet van tien.</translation>
    </message>
    <message>
        <source>Subtract from ten here, not from nine.</source>
        <translation>Trek hier af van tien, niet van negen.</translation>
    </message>
    <message>
        <source>Write only the last digit of the result.</source>
        <translation>Schrijf alleen het laatste cijfer van de uitkomst op.</translation>
    </message>
    <message>
        <source>Add five only when the digit is odd.</source>
        <translation>Tel er alleen vijf bij als het cijfer oneven is.</translation>
    </message>
    <message>
        <source>Remember to subtract in the last step.</source>
        <translation>Vergeet niet af te trekken in de laatste stap.</translation>
    </message>
    <message>
        <source>Work the step out; the neighbor is only part of it.</source>
        <translation>Werk de stap uit; de buur is er maar een deel van.</translation>
    </message>
    <message>
        <source>Forgot the carried ten</source>
        <translation>Onthouden tiental vergeten</translation>
    </message>
    <message>
        <source>Forgot to add five for an odd digit</source>
        <translation>Vergeten vijf erbij te tellen voor een oneven cijfer</translation>
    </message>
    <message>
        <source>Took the whole neighbor, not half of it</source>
        <translation>De hele buur genomen, niet de helft</translation>
    </message>
    <message>
        <source>Kept the fraction when halving</source>
        <translation>De rest gehouden bij het halveren</translation>
    </message>
    <message>
        <source>Subtracted from ten where nine was due</source>
        <translation>Van tien afgetrokken waar het van negen moest</translation>
    </message>
    <message>
        <source>Subtracted from nine where ten was due</source>
        <translation>Van negen afgetrokken waar het van tien moest</translation>
    </message>
    <message>
        <source>Wrote more than the last digit of the result</source>
        <translation>Meer dan het laatste cijfer van de uitkomst geschreven</translation>
    </message>
    <message>
        <source>Added five for an even digit</source>
        <translation>Vijf erbij geteld voor een even cijfer</translation>
    </message>
    <message>
        <source>Forgot to subtract in the last step</source>
        <translation>Vergeten af te trekken in de laatste stap</translation>
    </message>
    <message>
        <source>Wrote the neighbor instead of working the step</source>
        <translation>De buur geschreven in plaats van de stap uit te werken</translation>
    </message>
    <message>
        <source>%1 is odd. Write five.</source>
        <translation>%1 is oneven. Schrijf vijf.</translation>
    </message>
    <message>
        <source>take %1</source>
        <translation>neem %1</translation>
    </message>
    <message>
        <source>subtract %1 from nine</source>
        <translation>trek %1 af van negen</translation>
    </message>
    <message>
        <source>subtract %1 from ten</source>
        <translation>trek %1 af van tien</translation>
    </message>
    <message>
        <source>double</source>
        <translation>verdubbel</translation>
    </message>
    <message>
        <source>%1 is even, so no five</source>
        <translation>%1 is even, dus geen vijf</translation>
    </message>
    <message>
        <source>add five because %1 is odd</source>
        <translation>tel vijf erbij omdat %1 oneven is</translation>
    </message>
    <message>
        <source>take five because %1 is odd</source>
        <translation>neem vijf omdat %1 oneven is</translation>
    </message>
    <message>
        <source>add half of %1 dropping the fraction</source>
        <translation>tel de helft van %1 erbij, zonder rest</translation>
    </message>
    <message>
        <source>add half of %1</source>
        <translation>tel de helft van %1 erbij</translation>
    </message>
    <message>
        <source>write half of %1 dropping the fraction</source>
        <translation>schrijf de helft van %1, zonder rest</translation>
    </message>
    <message>
        <source>write half of %1</source>
        <translation>schrijf de helft van %1</translation>
    </message>
    <message>
        <source>take half of %1 dropping the fraction</source>
        <translation>neem de helft van %1, zonder rest</translation>
    </message>
    <message>
        <source>take half of %1</source>
        <translation>neem de helft van %1</translation>
    </message>
    <message>
        <source>add the whole neighbor %1</source>
        <translation>tel de hele buur %1 erbij</translation>
    </message>
    <message>
        <source>write the neighbor %1</source>
        <translation>schrijf de buur %1</translation>
    </message>
    <message>
        <source>take the neighbor %1</source>
        <translation>neem de buur %1</translation>
    </message>
    <message>
        <source>subtract %1</source>
        <translation>trek %1 af</translation>
    </message>
    <message>
        <source>add the carried ten 1</source>
        <translation>tel het onthouden tiental 1 erbij</translation>
    </message>
    <message>
        <source>add the carried tens %1</source>
        <translation>tel de onthouden tientallen %1 erbij</translation>
    </message>
    <message>
        <source>write the carried ten 1</source>
        <translation>schrijf het onthouden tiental 1</translation>
    </message>
    <message>
        <source>write the carried tens %1</source>
        <translation>schrijf de onthouden tientallen %1</translation>
    </message>
    <message>
        <source>Zero times any number is zero.</source>
        <translation>Nul keer elk getal is nul.</translation>
    </message>
    <message>
        <source>There is nothing to add here.</source>
        <translation>Hier valt niets bij te tellen.</translation>
    </message>
    <message>
        <source>The number is %1.</source>
        <translation>Het cijfer is %1.</translation>
    </message>
    <message>
        <source>%1 is odd: %2 + 5 = %3.</source>
        <translation>%1 is oneven: %2 + 5 = %3.</translation>
    </message>
    <message>
        <source>%1 is odd: five.</source>
        <translation>%1 is oneven: vijf.</translation>
    </message>
    <message>
        <source>%1 is even: no five.</source>
        <translation>%1 is even: geen vijf.</translation>
    </message>
    <message>
        <source>Half of %1 is %2.</source>
        <translation>De helft van %1 is %2.</translation>
    </message>
    <message>
        <source>Half of %1 is %2: %3 + %2 = %4.</source>
        <translation>De helft van %1 is %2: %3 + %2 = %4.</translation>
    </message>
    <message>
        <source>The neighbor is %1.</source>
        <translation>De buur is %1.</translation>
    </message>
    <message>
        <source>The carried ten is 1.</source>
        <translation>Het onthouden tiental is 1.</translation>
    </message>
    <message>
        <source>The carried tens are %1.</source>
        <translation>De onthouden tientallen zijn %1.</translation>
    </message>
    <message>
        <source>Which digit do you write?</source>
        <translation>Welk cijfer schrijf je?</translation>
    </message>
    <message>
        <source>Write %1.</source>
        <translation>Schrijf %1.</translation>
    </message>
</context>
<context>
    <name>workpage</name>
    <message>
        <source>units</source>
        <translation>eenheden</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>tientallen</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>honderdtallen</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>duizendtallen</translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation>tienduizendtallen</translation>
    </message>
    <message>
        <source>place %1</source>
        <translation>plaats %1</translation>
    </message>
</context>
<context>
    <name>workpage::WorkPageView</name>
    <message>
        <source>Carried tens from the %1 digit</source>
        <translation>Onthouden tientallen van het cijfer van de %1</translation>
    </message>
    <message>
        <source>Whole answer</source>
        <translation>Heel antwoord</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Marker on the %1 digit, %2</source>
        <translation>Markering op het cijfer van de %1, %2</translation>
    </message>
    <message>
        <source>Not right, try again</source>
        <translation>Niet goed, probeer opnieuw</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Rings the multiplicand digit being worked on</source>
        <translation>Omcirkelt het cijfer van het getal waaraan gewerkt wordt</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <comment>label above the cells</comment>
        <translation>Getal</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <comment>label above the cell</comment>
        <translation>Keer</translation>
    </message>
    <message>
        <source>Product</source>
        <comment>label above the cells</comment>
        <translation>Product</translation>
    </message>
    <message>
        <source>Multiplicand, %1 digit</source>
        <translation>Getal, cijfer van de %1</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Vermenigvuldiger</translation>
    </message>
    <message>
        <source>The tens this step carries to the next digit on the left</source>
        <translation>De tientallen die deze stap onthoudt voor het volgende cijfer links</translation>
    </message>
    <message>
        <source>Product, %1 digit</source>
        <translation>Uitkomst, cijfer van de %1</translation>
    </message>
    <message>
        <source>Shown while Help, Show Answer is checked</source>
        <translation>Te zien zolang Help, Toon antwoord aangevinkt is</translation>
    </message>
    <message>
        <source>Advice and rule</source>
        <translation>Tip en regel</translation>
    </message>
    <message>
        <source>Step by step advice</source>
        <translation>Tip per stap</translation>
    </message>
    <message>
        <source>What to do for the product digit being written</source>
        <translation>Wat je doet voor het cijfer van de uitkomst dat geschreven wordt</translation>
    </message>
    <message>
        <source>Divider between advice and rule</source>
        <translation>Scheiding tussen tip en regel</translation>
    </message>
    <message>
        <source>Complete algorithm</source>
        <translation>Volledige werkwijze</translation>
    </message>
    <message>
        <source>The whole rule for the multiplier</source>
        <translation>De hele regel voor de vermenigvuldiger</translation>
    </message>
</context>
<context>
    <name>worksheet</name>
    <message>
        <source>Choose at least one multiplier.</source>
        <translation>Kies minstens één vermenigvuldiger.</translation>
    </message>
    <message>
        <source>A multiplier must be a digit from 0 to 9, not %1.</source>
        <translation>Een vermenigvuldiger moet een cijfer van 0 tot 9 zijn, niet %1.</translation>
    </message>
    <message>
        <source>The number of digits must lie between 1 and 4.</source>
        <translation>Het aantal cijfers moet tussen 1 en 4 liggen.</translation>
    </message>
    <message>
        <source>The number of problems must be from 1 to %1, not %2.</source>
        <translation>Het aantal sommen moet van 1 tot %1 zijn, niet %2.</translation>
    </message>
    <message>
        <source>These multipliers and digits allow only %1 different problems, not %2.</source>
        <translation>Met deze vermenigvuldigers en cijfers zijn maar %1 verschillende sommen mogelijk, geen %2.</translation>
    </message>
</context>
<context>
    <name>worksheet::WorksheetDialog</name>
    <message>
        <source>Worksheet</source>
        <translation>Werkblad</translation>
    </message>
    <message>
        <source>Multipliers</source>
        <translation>Vermenigvuldigers</translation>
    </message>
    <message>
        <source>Multiplier %1</source>
        <translation>Vermenigvuldiger %1</translation>
    </message>
    <message>
        <source>The current &amp;lesson&apos;s</source>
        <translation>Die van de huidige &amp;les</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>With the answer &amp;key</source>
        <translation>Met de &amp;antwoorden</translation>
    </message>
    <message>
        <source>Multiplicand &amp;digits:</source>
        <translation>&amp;Cijfers van het getal:</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Sommen:</translation>
    </message>
    <message>
        <source>Fewest multiplicand digits</source>
        <translation>Minste cijfers van het getal</translation>
    </message>
    <message>
        <source>Most multiplicand digits</source>
        <translation>Meeste cijfers van het getal</translation>
    </message>
    <message>
        <source>Number of problems</source>
        <translation>Aantal sommen</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Af&amp;drukken...</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Voorbeeld...</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>Als PDF &amp;bewaren...</translation>
    </message>
    <message>
        <source>&amp;New Problems</source>
        <translation>&amp;Nieuwe sommen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Save Worksheet</source>
        <translation>Werkblad bewaren</translation>
    </message>
    <message>
        <source>worksheet.pdf</source>
        <translation>werkblad.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
</context>
</TS>
