<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication: %1</source>
        <translation>Zembrisk-Multiplikation: %1</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>rule cards</source>
        <translation>Regelkarten</translation>
    </message>
    <message>
        <source>answer key</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication worksheet</source>
        <translation>Arbeitsblatt zur Zembrisk-Multiplikation</translation>
    </message>
    <message>
        <source>Name: %1   Date: %2</source>
        <translation>Name: %1   Datum: %2</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication: report for %1 — %2</source>
        <translation>Zembrisk-Multiplikation: Bericht für %1 — %2</translation>
    </message>
    <message>
        <source>First step</source>
        <translation>Erster Schritt</translation>
    </message>
    <message>
        <source>Middle steps</source>
        <translation>Mittlere Schritte</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>Letzter Schritt</translation>
    </message>
    <message>
        <source>One-digit product</source>
        <translation>Einstelliges Ergebnis</translation>
    </message>
    <message>
        <source>x %1</source>
        <translation>x %1</translation>
    </message>
    <message>
        <source>Nothing written yet.</source>
        <translation>Noch nichts geschrieben.</translation>
    </message>
    <message>
        <source>Lessons done: %1. Passed: %2.</source>
        <translation>Lektionen geschafft: %1. Bestanden: %2.</translation>
    </message>
    <message>
        <source>Mastery map: how often the first digit written was right</source>
        <translation>Können-Karte: wie oft die zuerst geschriebene Ziffer richtig war</translation>
    </message>
    <message>
        <source>First digits right, by day</source>
        <translation>Erste Ziffern richtig, nach Tagen</translation>
    </message>
    <message>
        <source>Slips found most often</source>
        <translation>Häufigste Flüchtigkeitsfehler</translation>
    </message>
    <message>
        <source>No slip found so far.</source>
        <translation>Bisher kein Flüchtigkeitsfehler gefunden.</translation>
    </message>
    <message>
        <source>Work from the teacher</source>
        <translation>Arbeit von der Lehrkraft</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Zuletzt gesehen</translation>
    </message>
    <message>
        <source>Lessons done</source>
        <translation>Lektionen geschafft</translation>
    </message>
    <message>
        <source>First digits right</source>
        <translation>Erste Ziffern richtig</translation>
    </message>
    <message>
        <source>Slip most often</source>
        <translation>Häufigster Flüchtigkeitsfehler</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Mastery map of the class</source>
        <translation>Können-Karte der Klasse</translation>
    </message>
    <message>
        <source>There is no pupil called %1.</source>
        <translation>Es gibt keinen Schüler namens %1.</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication report for %1</source>
        <translation>Bericht zur Zembrisk-Multiplikation für %1</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Offen:</translation>
    </message>
    <message>
        <source>Done:</source>
        <translation>Erledigt:</translation>
    </message>
    <message>
        <source>%L1 min</source>
        <translation>%L1 min</translation>
    </message>
    <message>
        <source>%L1 h %2 min</source>
        <translation>%L1 Std. %2 min</translation>
    </message>
    <message>
        <source>Problems: %L1, solved: %L2. Time spent: %3.</source>
        <translation>Aufgaben: %L1, gelöst: %L2. Zeit: %3.</translation>
    </message>
    <message>
        <source>%L1 × %2</source>
        <translation>%L1 × %2</translation>
    </message>
    <message>
        <source>Pupils: %L1. Problems: %L2, solved: %L3.</source>
        <translation>Schüler: %L1. Aufgaben: %L2, gelöst: %L3.</translation>
    </message>
    <message>
        <source>class %1</source>
        <translation>Klasse %1</translation>
    </message>
    <message>
        <source>%1 (not done: %2)</source>
        <translation>%1 (nicht geschafft: %2)</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication report for class %1</source>
        <translation>Zembrisk-Multiplikation: Bericht für die Klasse %1</translation>
    </message>
    <message>
        <source>Steps learned: %1 of %2.</source>
        <translation>Gelernte Schritte: %1 von %2.</translation>
    </message>
</context>
<context>
    <name>TfAbout</name>
    <message>
        <source>About Zembrisk Math</source>
        <translation>Über Zembrisk-Multiplikation</translation>
    </message>
    <message>
        <source>Zembrisk Math</source>
        <translation>Zembrisk-Rechnen</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Öffnet %1 im Webbrowser</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knöpfe</translation>
    </message>
</context>
<context>
    <name>TfCorrect</name>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Well done picture</source>
        <translation>Bild: Gut gemacht</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knöpfe</translation>
    </message>
</context>
<context>
    <name>TfMain</name>
    <message>
        <source>Zembrisk Multiplication</source>
        <translation>Zembrisk-Multiplikation</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Story page</source>
        <translation>Seite mit der Geschichte</translation>
    </message>
    <message>
        <source>Work page</source>
        <translation>Rechenseite</translation>
    </message>
    <message>
        <source>Multi-digit page</source>
        <translation>Seite für mehrstellige Zahlen</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>&amp;Story Page</source>
        <translation>&amp;Geschichte</translation>
    </message>
    <message>
        <source>&amp;Work Page</source>
        <translation>&amp;Rechenseite</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Show Answer</source>
        <translation>&amp;Lösung zeigen</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>Ü&amp;ben</translation>
    </message>
    <message>
        <source>&amp;Next Problem</source>
        <translation>&amp;Nächste Aufgabe</translation>
    </message>
    <message>
        <source>&amp;Lessons...</source>
        <translation>&amp;Lektionen...</translation>
    </message>
    <message>
        <source>&amp;Explain Steps</source>
        <translation>Schritte &amp;erklären</translation>
    </message>
    <message>
        <source>P&amp;upil...</source>
        <translation>S&amp;chüler...</translation>
    </message>
    <message>
        <source>P&amp;rogress...</source>
        <translation>&amp;Fortschritt...</translation>
    </message>
    <message>
        <source>&amp;Worksheet...</source>
        <translation>&amp;Arbeitsblatt...</translation>
    </message>
    <message>
        <source>P&amp;upil: %1...</source>
        <translation>S&amp;chüler: %1...</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>A pencil writing a product</source>
        <translation>Ein Bleistift schreibt ein Ergebnis</translation>
    </message>
    <message>
        <source>A worked multiplication on coloured tiles</source>
        <translation>Eine gelöste Malaufgabe auf bunten Kacheln</translation>
    </message>
    <message>
        <source>The maker</source>
        <translation>Der Hersteller</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Öffnet %1 im Webbrowser</translation>
    </message>
    <message>
        <source>The story</source>
        <translation>Die Geschichte</translation>
    </message>
    <message>
        <source>&amp;Class...</source>
        <translation>&amp;Klasse...</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Vorlesen</translation>
    </message>
    <message>
        <source>Read A&amp;gain</source>
        <translation>Vorlesen &amp;wiederholen</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Größer</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Kleiner</translation>
    </message>
    <message>
        <source>&amp;Tutor&apos;s Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Same as the Computer</source>
        <translation>Wie der &amp;Computer</translation>
    </message>
    <message>
        <source>The tutor will follow the computer&apos;s language when it starts again.</source>
        <translation>Das Lernprogramm folgt der Sprache des Computers, wenn es wieder startet.</translation>
    </message>
    <message>
        <source>The tutor will speak %1 when it starts again.</source>
        <translation>Gewählte Sprache: %1. Sie gilt, wenn das Lernprogramm wieder startet.</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>Ab&amp;melden</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>A tutor for rapid multiplication by a one-digit number.</source>
        <translation>Ein Lernprogramm für schnelles Malnehmen mit einer einstelligen Zahl.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Optionen der Befehlszeile.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformationen.</translation>
    </message>
    <message>
        <source>Makes the practice problems reproducible: the same seed poses the same problems.</source>
        <translation>Macht die Übungsaufgaben wiederholbar: Derselbe Startwert stellt dieselben Aufgaben.</translation>
    </message>
    <message>
        <source>Starts lesson N (1 to %1) on the work page.</source>
        <translation>Startet Lektion N (1 bis %1) auf der Rechenseite.</translation>
    </message>
    <message>
        <source>Writes a worksheet to the PDF file FILE and ends; no window opens.</source>
        <translation>Schreibt ein Arbeitsblatt in die PDF-Datei FILE und endet; es öffnet sich kein Fenster.</translation>
    </message>
    <message>
        <source>The worksheet&apos;s multipliers, such as 7,8 or 2-9 (default 2-9).</source>
        <translation>Die Malzahlen des Arbeitsblatts, etwa 7,8 oder 2-9 (Standard 2-9).</translation>
    </message>
    <message>
        <source>The number of multiplicand digits, such as 3 or 2-4 (default 1-4).</source>
        <translation>Die Anzahl der Ziffern der Zahl, etwa 3 oder 2-4 (Standard 1-4).</translation>
    </message>
    <message>
        <source>The number of problems, 1 to %1 (default %2).</source>
        <translation>Die Anzahl der Aufgaben, 1 bis %1 (Standard %2).</translation>
    </message>
    <message>
        <source>Leaves the answer key out of the worksheet.</source>
        <translation>Lässt die Lösungen auf dem Arbeitsblatt weg.</translation>
    </message>
    <message>
        <source>Chooses the pupil NAME, adding them when new: their work is recorded.</source>
        <translation>Wählt den Schüler NAME und legt ihn an, wenn er neu ist: Seine Arbeit wird aufgezeichnet.</translation>
    </message>
    <message>
        <source>Keeps the records in the SQLite file FILE instead of the user&apos;s data folder, or sends them to the class server postgresql://USER@HOST:PORT/DATABASE.</source>
        <translation>Führt die Aufzeichnungen in der SQLite-Datei FILE statt im Datenordner des Benutzers oder schickt sie an den Klassenserver postgresql://USER@HOST:PORT/DATABASE.</translation>
    </message>
    <message>
        <source>Writes every digit recorded for the pupil (--pupil) to the CSV file FILE and ends; no window opens.</source>
        <translation>Schreibt jede aufgezeichnete Ziffer des Schülers (--pupil) in die CSV-Datei FILE und endet; es öffnet sich kein Fenster.</translation>
    </message>
    <message>
        <source>Writes one row per problem recorded for the pupil (--pupil), or for the class (--class), to the CSV file FILE and ends; no window opens.</source>
        <translation>Schreibt eine Zeile für jede aufgezeichnete Aufgabe des Schülers (--pupil) oder der Klasse (--class) in die CSV-Datei FILE und endet; es öffnet sich kein Fenster.</translation>
    </message>
    <message>
        <source>Writes the report of the pupil (--pupil), or of the class (--class), to the PDF file FILE and ends; no window opens.</source>
        <translation>Schreibt den Bericht über den Schüler (--pupil) oder die Klasse (--class) in die PDF-Datei FILE und endet; es öffnet sich kein Fenster.</translation>
    </message>
    <message>
        <source>Opens the teacher&apos;s view of the class whose records are on the server ADDRESS (postgresql://USER@HOST:PORT/DATABASE) instead of the tutor.</source>
        <translation>Öffnet statt des Lernprogramms die Ansicht der Lehrkraft für die Klasse, deren Aufzeichnungen auf dem Server ADDRESS liegen (postgresql://USER@HOST:PORT/DATABASE).</translation>
    </message>
    <message>
        <source>Shows the program in the language CODE, such as de, es, fr or en, instead of the system&apos;s language.</source>
        <translation>Zeigt das Programm in der Sprache CODE, etwa de, es, fr oder en, statt in der Sprache des Systems.</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Lizenz GPLv3+: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <translation>Der Startwert muss eine ganze Zahl von 0 bis 4294967295 sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>The lesson must be a number from 1 to %1, not &apos;%2&apos;.</source>
        <translation>Die Lektion muss eine Zahl von 1 bis %1 sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>A multiplier must be a digit from 0 to 9, not &apos;%1&apos;.</source>
        <translation>Eine Malzahl muss eine Ziffer von 0 bis 9 sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>The digits must be a range within 1 to 4, such as 2-4, not &apos;%1&apos;.</source>
        <translation>Die Ziffern müssen ein Bereich zwischen 1 und 4 sein, etwa 2-4, nicht „%1“.</translation>
    </message>
    <message>
        <source>The number of problems must be from 1 to %1, not &apos;%2&apos;.</source>
        <translation>Die Anzahl der Aufgaben muss von 1 bis %1 gehen, nicht „%2“.</translation>
    </message>
    <message>
        <source>The PDF file must be named, as in --worksheet sheet.pdf.</source>
        <translation>Die PDF-Datei muss genannt werden, etwa --worksheet blatt.pdf.</translation>
    </message>
    <message>
        <source>The records file must be named, as in --database records.sqlite.</source>
        <translation>Die Aufzeichnungsdatei muss genannt werden, etwa --database aufzeichnungen.sqlite.</translation>
    </message>
    <message>
        <source>The CSV file must be named, as in --export-csv records.csv.</source>
        <translation>Die CSV-Datei muss genannt werden, etwa --export-csv aufzeichnungen.csv.</translation>
    </message>
    <message>
        <source>--export-csv needs the pupil whose records it writes: --pupil NAME.</source>
        <translation>--export-csv braucht den Schüler, dessen Aufzeichnungen es schreibt: --pupil NAME.</translation>
    </message>
    <message>
        <source>--export-csv and --worksheet cannot be given together.</source>
        <translation>--export-csv und --worksheet können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <source>The file must be named, as in --%1 %2.</source>
        <translation>Die Datei muss genannt werden, etwa --%1 %2.</translation>
    </message>
    <message>
        <source>--%1 needs the pupil (--pupil NAME) or the class (--class ADDRESS).</source>
        <translation>--%1 braucht den Schüler (--pupil NAME) oder die Klasse (--class ADDRESS).</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be given together.</source>
        <translation>--%1 und --%2 können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <source>--class opens the class alone; it cannot be given with --%1.</source>
        <translation>--class öffnet nur die Klasse; es kann nicht mit --%1 angegeben werden.</translation>
    </message>
    <message>
        <source>The language must be a code such as de or en, not &apos;%1&apos;.</source>
        <translation>Die Sprache muss ein Code wie de oder en sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>The class NAME of the school whose records are on the class server (--class, or --database with --pupil); a teacher&apos;s new class is made.</source>
        <translation>Die Klasse NAME der Schule, deren Aufzeichnungen auf dem Klassenserver liegen (--class, oder --database mit --pupil); eine neue Klasse der Lehrkraft wird angelegt.</translation>
    </message>
    <message>
        <source>Makes the school&apos;s records on the server ADDRESS, or brings them up to date (a class&apos;s records among them), as the school&apos;s administrator, and ends.</source>
        <translation>Legt als Verwaltung der Schule deren Aufzeichnungen auf dem Server ADRESSE an oder bringt sie auf den neuesten Stand (auch die einer einzelnen Klasse) und endet.</translation>
    </message>
    <message>
        <source>--class-name names a class of the class server given with --class or --database.</source>
        <translation>--class-name nennt eine Klasse auf dem Klassenserver, der mit --class oder --database angegeben ist.</translation>
    </message>
    <message>
        <source>--set-up-school sets up the school alone; it cannot be given with --%1.</source>
        <translation>--set-up-school legt nur die Schule an; es kann nicht mit --%1 angegeben werden.</translation>
    </message>
    <message>
        <source>Writes everything kept about the pupil (--pupil), one CSV file per table, into the new or empty folder FOLDER and ends; of a class&apos;s pupil with --class and --class-name.</source>
        <translation>Schreibt alles, was über den Schüler (--pupil) aufbewahrt ist, eine CSV-Datei je Tabelle, in den neuen oder leeren Ordner FOLDER und endet; für einen Schüler einer Klasse mit --class und --class-name.</translation>
    </message>
    <message>
        <source>The folder must be named, as in --export-pupil ada-records.</source>
        <translation>Der Ordner muss genannt werden, wie in --export-pupil ada-aufzeichnungen.</translation>
    </message>
    <message>
        <source>--export-pupil needs the pupil whose records it writes: --pupil NAME.</source>
        <translation>--export-pupil braucht den Schüler, dessen Aufzeichnungen es schreibt: --pupil NAME.</translation>
    </message>
    <message>
        <source>Adds the pupil NAME to the class (--class with --class-name) and prints the code they sign in with, and ends.</source>
        <translation>Nimmt den Schüler NAME in die Klasse auf (--class mit --class-name), gibt den Code aus, mit dem er sich anmeldet, und endet.</translation>
    </message>
    <message>
        <source>--add-pupil adds a pupil to a class: --class ADDRESS --class-name NAME.</source>
        <translation>--add-pupil nimmt einen Schüler in eine Klasse auf: --class ADRESSE --class-name NAME.</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>no file was named</source>
        <translation>es wurde keine Datei genannt</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>es ist eine Verknüpfung, die ins Leere führt</translation>
    </message>
    <message>
        <source>it is not an ordinary file, and it is left as it is</source>
        <translation>es ist keine gewöhnliche Datei und bleibt, wie es ist</translation>
    </message>
    <message>
        <source>it is a database or a file kept beside one, and it is left as it is</source>
        <translation>es ist eine Datenbank oder eine Datei, die neben einer liegt, und bleibt, wie es ist</translation>
    </message>
    <message>
        <source>No printer is set up on this computer. Save as PDF instead.</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet. Speichere stattdessen als PDF.</translation>
    </message>
</context>
<context>
    <name>maker</name>
    <message>
        <source>Small steps, quick minds: arithmetic that sticks.</source>
        <translation>Kleine Schritte, schnelle Köpfe: Rechnen, das bleibt.</translation>
    </message>
    <message>
        <source>Write to us at hello@example.org</source>
        <translation>Schreib uns an hello@example.org</translation>
    </message>
    <message>
        <source>Version %1 by %2</source>
        <translation>Version %1 von %2</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the pages could not be drawn.</source>
        <translation>%1 kann nicht geschrieben werden: Die Seiten konnten nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>Your school has set this on this computer.</source>
        <translation>Deine Schule hat dies auf diesem Computer festgelegt.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>this language&apos;s name, in itself</comment>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>platform::HelpViewer</name>
    <message>
        <source>Zembrisk Help</source>
        <translation>Zembrisk-Hilfe</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be opened.</source>
        <translation>Die Hilfedatei „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>It should be installed beside the program or in its data folder.</source>
        <translation>Sie sollte neben dem Programm oder in seinem Datenordner liegen.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>Sie ist keine normale Datei.</translation>
    </message>
    <message>
        <source>It is larger than %1 KB.</source>
        <translation>Sie ist größer als %1 KB.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be shown.</source>
        <translation>Die Hilfedatei „%1“ konnte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Its parts are nested more deeply than this viewer allows.</source>
        <translation>Ihre Teile sind tiefer verschachtelt, als dieses Fenster erlaubt.</translation>
    </message>
    <message>
        <source>It leads outside the help folder.</source>
        <translation>Sie führt aus dem Hilfeordner hinaus.</translation>
    </message>
    <message>
        <source>Its pictures together are larger than this viewer allows.</source>
        <translation>Ihre Bilder sind zusammen größer, als dieses Fenster erlaubt.</translation>
    </message>
</context>
<context>
    <name>practice</name>
    <message>
        <source>Zero and one</source>
        <translation>Null und Eins</translation>
    </message>
    <message>
        <source>Two: double each digit</source>
        <translation>Zwei: jede Ziffer verdoppeln</translation>
    </message>
    <message>
        <source>Five: odd or even</source>
        <translation>Fünf: gerade oder ungerade</translation>
    </message>
    <message>
        <source>Six: the number and half the neighbor</source>
        <translation>Sechs: die Zahl und der halbe Nachbar</translation>
    </message>
    <message>
        <source>Seven: double it and half the neighbor</source>
        <translation>Sieben: verdoppeln und der halbe Nachbar</translation>
    </message>
    <message>
        <source>Nine: from ten, then from nine</source>
        <translation>Neun: von zehn, dann von neun</translation>
    </message>
    <message>
        <source>Eight: from nine and double</source>
        <translation>Acht: von neun und verdoppeln</translation>
    </message>
    <message>
        <source>Four: from nine and half the neighbor</source>
        <translation>Vier: von neun und der halbe Nachbar</translation>
    </message>
    <message>
        <source>Three: the longest rule</source>
        <translation>Drei: die längste Regel</translation>
    </message>
    <message>
        <source>Zeros inside the number</source>
        <translation>Nullen mitten in der Zahl</translation>
    </message>
    <message>
        <source>Carrying two tens</source>
        <translation>Zwei Zehner als Übertrag</translation>
    </message>
    <message>
        <source>Mixed review</source>
        <translation>Alles gemischt</translation>
    </message>
    <message>
        <source>Lesson %1</source>
        <translation>Lektion %1</translation>
    </message>
    <message>
        <source>Your weak steps</source>
        <translation>Deine schwachen Schritte</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, bis %2</translation>
    </message>
    <message>
        <source>From your teacher: %1</source>
        <translation>Von deiner Lehrkraft: %1</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <extracomment>How a due day is written: QDate format, &quot;Friday 18 December&quot;.</extracomment>
        <translation>dddd, d. MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%Ln problem(s) times %1</source>
        <translation>
            <numerusform>%Ln Aufgabe mal %1</numerusform>
            <numerusform>%Ln Aufgaben mal %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, for the whole class</source>
        <translation>%1, für die ganze Klasse</translation>
    </message>
    <message>
        <source>%1, for %2</source>
        <translation>%1, für %2</translation>
    </message>
    <message>
        <source>worked %L1 of %L2</source>
        <translation>%L1 von %L2 gerechnet</translation>
    </message>
    <message>
        <source>Not quite. Look at the rule again.</source>
        <translation>Noch nicht ganz. Sieh dir die Regel noch einmal an.</translation>
    </message>
    <message>
        <source>Not quite. Check each step again.</source>
        <translation>Noch nicht ganz. Prüfe jeden Schritt noch einmal.</translation>
    </message>
</context>
<context>
    <name>practice::ExplainWindow</name>
    <message>
        <source>Explain Steps</source>
        <translation>Schritte erklären</translation>
    </message>
    <message>
        <source>Explanation of the step</source>
        <translation>Erklärung des Schritts</translation>
    </message>
</context>
<context>
    <name>practice::LessonsDialog</name>
    <message>
        <source>Lessons</source>
        <translation>Lektionen</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source> (done)</source>
        <translation> (geschafft)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Choose a lesson: eight problems, the easy rules first.</source>
        <translation>Wähle eine Lektion: acht Aufgaben, die leichten Regeln zuerst.</translation>
    </message>
    <message>
        <source> (done, passed)</source>
        <translation> (geschafft, bestanden)</translation>
    </message>
    <message>
        <source>Your weak steps</source>
        <translation>Deine schwachen Schritte</translation>
    </message>
</context>
<context>
    <name>practice::PracticeSession</name>
    <message>
        <source>Lesson %1, %2, is done.</source>
        <translation>Lektion %1, %2, ist geschafft.</translation>
    </message>
    <message>
        <source>Next: lesson %1, %2.</source>
        <translation>Als Nächstes: Lektion %1, %2.</translation>
    </message>
    <message>
        <source>That was the last lesson: well done!</source>
        <translation>Das war die letzte Lektion: super gemacht!</translation>
    </message>
    <message>
        <source>Explain Steps - Lesson %1, problem %2 of %3</source>
        <translation>Schritte erklären - Lektion %1, Aufgabe %2 von %3</translation>
    </message>
    <message>
        <source>Explain Steps</source>
        <translation>Schritte erklären</translation>
    </message>
    <message>
        <source>Passed: well done!</source>
        <translation>Bestanden: super gemacht!</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Noch einmal</translation>
    </message>
    <message>
        <source>&amp;Next Lesson</source>
        <translation>&amp;Nächste Lektion</translation>
    </message>
    <message>
        <source>Only digits go here.</source>
        <translation>Hier gehören nur Ziffern hin.</translation>
    </message>
    <message>
        <source>%1 x %2 = %3. Well done.</source>
        <translation>%1 x %2 = %3. Gut gemacht.</translation>
    </message>
    <message>
        <source>Explain Steps - Your weak steps, problem %1 of %2</source>
        <translation>Schritte erklären - Deine schwachen Schritte, Aufgabe %1 von %2</translation>
    </message>
    <message>
        <source>Your weak steps are done.</source>
        <translation>Deine schwachen Schritte sind geschafft.</translation>
    </message>
    <message>
        <source>Explain Steps - From your teacher, problem %1 of %2</source>
        <translation>Schritte erklären - Von deiner Lehrkraft, Aufgabe %1 von %2</translation>
    </message>
    <message>
        <source>Your teacher&apos;s work is done.</source>
        <translation>Die Arbeit von deiner Lehrkraft ist geschafft.</translation>
    </message>
    <message>
        <source>Wrong digits: %L1.</source>
        <translation>Falsche Ziffern: %L1.</translation>
    </message>
    <message numerus="yes">
        <source>Right the first time: %L1 of %Ln problem(s).</source>
        <translation>
            <numerusform>Gleich beim ersten Mal richtig: %L1 von %Ln Aufgabe.</numerusform>
            <numerusform>Gleich beim ersten Mal richtig: %L1 von %Ln Aufgaben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show Answer used: %L1 of %Ln problem(s).</source>
        <translation>
            <numerusform>Lösung zeigen benutzt: bei %L1 von %Ln Aufgabe.</numerusform>
            <numerusform>Lösung zeigen benutzt: bei %L1 von %Ln Aufgaben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>To pass, solve %L1 of the %Ln problem(s) with no wrong digit and without Show Answer.</source>
        <translation>
            <numerusform>Zum Bestehen löse %L1 von %Ln Aufgabe ohne falsche Ziffer und ohne Lösung zeigen.</numerusform>
            <numerusform>Zum Bestehen löse %L1 der %Ln Aufgaben ohne falsche Ziffer und ohne Lösung zeigen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your teacher&apos;s work is not done yet.</source>
        <translation>Die Arbeit von deiner Lehrkraft ist noch nicht geschafft.</translation>
    </message>
    <message>
        <source>Your weak steps are not done yet.</source>
        <translation>Deine schwachen Schritte sind noch nicht geschafft.</translation>
    </message>
    <message>
        <source>Lesson %1, %2, is not done yet.</source>
        <translation>Lektion %1, %2, ist noch nicht geschafft.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln problem(s) skipped.</source>
        <translation>
            <numerusform>%Ln Aufgabe übersprungen.</numerusform>
            <numerusform>%Ln Aufgaben übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>To finish, work every problem: type its product.</source>
        <translation>Um fertig zu werden, rechne jede Aufgabe: schreib ihr Ergebnis hin.</translation>
    </message>
</context>
<context>
    <name>practice::ReadAloud</name>
    <message>
        <source>Try again.</source>
        <translation>Versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Read Aloud cannot speak: the speech service is not running on this computer.</source>
        <translation>Vorlesen geht nicht: Der Sprachdienst läuft auf diesem Computer nicht.</translation>
    </message>
    <message>
        <source>Read Aloud cannot speak: the speech service is not installed on this computer.</source>
        <translation>Vorlesen geht nicht: Auf diesem Computer ist kein Sprachdienst installiert.</translation>
    </message>
</context>
<context>
    <name>practice::SummaryDialog</name>
    <message>
        <source>Lesson done</source>
        <translation>Lektion geschafft</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>%L1%</source>
        <extracomment>A whole percentage; write the sign where your language puts it.</extracomment>
        <translation>%L1 %</translation>
    </message>
    <message>
        <source>%1 of %L2</source>
        <extracomment>A share of the first digits written: &quot;75% of 8&quot;.</extracomment>
        <translation>%1 von %L2</translation>
    </message>
</context>
<context>
    <name>progress::AssignDialog</name>
    <message>
        <source>&amp;Due by:</source>
        <translation>&amp;Fällig bis:</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Arbeit aufgeben</translation>
    </message>
    <message>
        <source>For the whole class.</source>
        <translation>Für die ganze Klasse.</translation>
    </message>
    <message>
        <source>For: %1.</source>
        <translation>Für: %1.</translation>
    </message>
    <message>
        <source>A lesson</source>
        <translation>Eine Lektion</translation>
    </message>
    <message>
        <source>Their weak steps</source>
        <translation>Ihre schwachen Schritte</translation>
    </message>
    <message>
        <source>A set of problems</source>
        <translation>Eine Reihe von Aufgaben</translation>
    </message>
    <message>
        <source>Times %1</source>
        <translation>Mal %1</translation>
    </message>
    <message>
        <source>Due by</source>
        <translation>Fällig bis</translation>
    </message>
    <message>
        <source>&amp;Work:</source>
        <translation>A&amp;rbeit:</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>&amp;Lektion:</translation>
    </message>
    <message>
        <source>Multipliers:</source>
        <translation>Malzahlen:</translation>
    </message>
    <message>
        <source>&amp;Fewest multiplicand digits:</source>
        <translation>&amp;Wenigste Ziffern der Zahl:</translation>
    </message>
    <message>
        <source>M&amp;ost multiplicand digits:</source>
        <translation>&amp;Meiste Ziffern der Zahl:</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>Auf&amp;gaben:</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>&amp;Aufgeben</translation>
    </message>
</context>
<context>
    <name>progress::ClassServerDialog</name>
    <message>
        <source>&amp;Address of the class server:</source>
        <translation>&amp;Adresse des Klassenservers:</translation>
    </message>
    <message>
        <source>Address of the class server</source>
        <translation>Adresse des Klassenservers</translation>
    </message>
    <message>
        <source>The teacher gives the address, such as postgresql://pc1@school-server/class. The password is not typed here: it is kept in the file .pgpass in your home folder. Leave the address empty to keep the records on this computer only.</source>
        <translation>Die Adresse bekommst du von deiner Lehrerin oder deinem Lehrer, zum Beispiel postgresql://pc1@school-server/class. Das Passwort gibst du hier nicht ein: Es steht in der Datei .pgpass in deinem Home-Ordner. Lass die Adresse leer, dann bleiben die Aufzeichnungen nur auf diesem Computer.</translation>
    </message>
    <message>
        <source>Class server</source>
        <translation>Klassenserver</translation>
    </message>
</context>
<context>
    <name>progress::ClassWindow</name>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Records of the class on %1</source>
        <translation>Aufzeichnungen der Klasse auf %1</translation>
    </message>
    <message>
        <source>&amp;Pupils:</source>
        <translation>&amp;Schüler:</translation>
    </message>
    <message>
        <source>Pupils of the class</source>
        <translation>Schüler der Klasse</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Zuletzt gesehen</translation>
    </message>
    <message>
        <source>Lessons done</source>
        <translation>Lektionen fertig</translation>
    </message>
    <message>
        <source>Right first digits</source>
        <translation>Erste Ziffern richtig</translation>
    </message>
    <message>
        <source>Slip found most often</source>
        <translation>Häufigster Flüchtigkeitsfehler</translation>
    </message>
    <message>
        <source>Mastery map of</source>
        <translation>Können-Karte von</translation>
    </message>
    <message>
        <source>&amp;Mastery map of:</source>
        <translation>&amp;Können-Karte von:</translation>
    </message>
    <message>
        <source>&amp;Export Class CSV...</source>
        <translation>Klasse als &amp;CSV speichern...</translation>
    </message>
    <message>
        <source>Saves every digit recorded for every pupil of the class, with the computer it came from, in a CSV file</source>
        <translation>Speichert jede aufgezeichnete Ziffer aller Schüler der Klasse, mit dem Computer, von dem sie kam, in einer CSV-Datei</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Reads the class&apos;s records again</source>
        <translation>Liest die Aufzeichnungen der Klasse neu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The whole class</source>
        <translation>Die ganze Klasse</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Read at %1.</source>
        <translation>Gelesen um %1.</translation>
    </message>
    <message>
        <source>Export Class CSV</source>
        <translation>Klasse als CSV speichern</translation>
    </message>
    <message>
        <source>The records cannot be read: %1</source>
        <translation>Die Aufzeichnungen können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Wird gelesen...</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Wrong digits</source>
        <translation>Falsche Ziffern</translation>
    </message>
    <message>
        <source>Stuck</source>
        <translation>Steckt fest</translation>
    </message>
    <message>
        <source>%1 (passed: %2)</source>
        <translation>%1 (bestanden: %2)</translation>
    </message>
    <message>
        <source>working</source>
        <translation>rechnet</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>stuck</source>
        <translation>steckt fest</translation>
    </message>
    <message>
        <source>Assi&amp;gnments:</source>
        <translation>Aufgegebene Arbei&amp;ten:</translation>
    </message>
    <message>
        <source>Assignments and who has done them</source>
        <translation>Aufgegebene Arbeiten und wer sie erledigt hat</translation>
    </message>
    <message>
        <source>&amp;Assign...</source>
        <translation>Arbeit auf&amp;geben...</translation>
    </message>
    <message>
        <source>Sets work for the pupils chosen in the list, or for the whole class when none is chosen</source>
        <translation>Gibt den Schülern, die in der Liste gewählt sind, eine Arbeit auf, oder der ganzen Klasse, wenn keiner gewählt ist</translation>
    </message>
    <message>
        <source>%1: done by nobody yet</source>
        <translation>%1: noch von niemandem erledigt</translation>
    </message>
    <message>
        <source>Export Problems CSV</source>
        <translation>Aufgaben als CSV speichern</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Bericht als PDF speichern</translation>
    </message>
    <message>
        <source>Pupils: %L1. Problems: %L2, solved: %L3. Digits right the first time: %L4 of %L5.</source>
        <translation>Schüler: %L1. Aufgaben: %L2, gelöst: %L3. Ziffern gleich beim ersten Mal richtig: %L4 von %L5.</translation>
    </message>
    <message numerus="yes">
        <source>%1: done by %2 (%L3 of %Ln pupil(s))</source>
        <translation>
            <numerusform>%1: erledigt von %2 (%L3 von %Ln Schüler)</numerusform>
            <numerusform>%1: erledigt von %2 (%L3 von %Ln Schülern)</numerusform>
        </translation>
    </message>
    <message>
        <source>idle</source>
        <translation>ruht</translation>
    </message>
    <message>
        <source>No longer in the class, so no longer chosen: %1.</source>
        <translation>Nicht mehr in der Klasse, daher nicht mehr gewählt: %1.</translation>
    </message>
    <message>
        <source>The work was not set: %1</source>
        <translation>Die Aufgabe wurde nicht gestellt: %1</translation>
    </message>
    <message>
        <source>The work was not set: the class server cannot be reached.</source>
        <translation>Die Aufgabe wurde nicht gestellt: Der Klassenserver ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Class &amp;Name...</source>
        <translation>Klassen&amp;name...</translation>
    </message>
    <message>
        <source>Gives the class the name its window and reports carry</source>
        <translation>Gibt der Klasse den Namen, den ihr Fenster und ihre Berichte tragen</translation>
    </message>
    <message>
        <source>Class %1 problems.csv</source>
        <translation>Klasse %1 Aufgaben.csv</translation>
    </message>
    <message>
        <source>Class %1 report.pdf</source>
        <translation>Klasse %1 Bericht.pdf</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Klasse %1</translation>
    </message>
    <message>
        <source>%1; not done: %2</source>
        <translation>%1; nicht geschafft: %2</translation>
    </message>
    <message>
        <source>Class Name</source>
        <translation>Klassenname</translation>
    </message>
    <message>
        <source>&amp;Name of the class, as its window and reports show it:</source>
        <translation>&amp;Name der Klasse, wie ihr Fenster und ihre Berichte ihn zeigen:</translation>
    </message>
    <message>
        <source>The class&apos;s name was not changed: %1</source>
        <translation>Der Name der Klasse wurde nicht geändert: %1</translation>
    </message>
    <message>
        <source>Class %1 records.csv</source>
        <translation>Klasse %1 Aufzeichnungen.csv</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>C&amp;lass:</source>
        <translation>K&amp;lasse:</translation>
    </message>
    <message>
        <source>Ne&amp;w Class...</source>
        <translation>N&amp;eue Klasse...</translation>
    </message>
    <message>
        <source>Makes a class of the school, yours, and opens it</source>
        <translation>Legt eine Klasse der Schule für die Lehrkraft an und öffnet sie</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Neue Klasse</translation>
    </message>
    <message>
        <source>&amp;Name of the new class:</source>
        <translation>&amp;Name der neuen Klasse:</translation>
    </message>
    <message>
        <source>Delete Cla&amp;ss...</source>
        <translation>Klasse lö&amp;schen...</translation>
    </message>
    <message>
        <source>Deletes the class with its pupils and all their records, after saying how many go</source>
        <translation>Löscht die Klasse mit ihren Schülern und allen ihren Aufzeichnungen, nachdem gesagt ist, wie viele es sind</translation>
    </message>
    <message>
        <source>&amp;Teachers...</source>
        <translation>Lehr&amp;kräfte...</translation>
    </message>
    <message>
        <source>The class&apos;s teachers: yours adds and removes the others</source>
        <translation>Die Lehrkräfte der Klasse: Ihre eigene Lehrkraft fügt die anderen hinzu und nimmt sie wieder heraus</translation>
    </message>
    <message>
        <source>P&amp;upil</source>
        <translation>Sc&amp;hüler</translation>
    </message>
    <message>
        <source>Moves the pupils chosen in the list to another class, or deletes them</source>
        <translation>Verschiebt die in der Liste gewählten Schüler in eine andere Klasse oder löscht sie</translation>
    </message>
    <message>
        <source>&amp;Move to Another Class...</source>
        <translation>In andere Klasse &amp;verschieben...</translation>
    </message>
    <message>
        <source>&amp;Delete with Their Records...</source>
        <translation>Mit den Aufzeichnungen &amp;löschen...</translation>
    </message>
    <message>
        <source>the class server cannot be reached</source>
        <translation>der Klassenserver ist nicht erreichbar</translation>
    </message>
    <message>
        <source>Choose the pupils in the list first.</source>
        <translation>Wähle zuerst die Schüler in der Liste.</translation>
    </message>
    <message>
        <source>Not deleted: %1</source>
        <translation>Nicht gelöscht: %1</translation>
    </message>
    <message>
        <source>You have no other class to move pupils to: New Class... makes one.</source>
        <translation>Du hast keine andere Klasse, in die Schüler kommen könnten: Neue Klasse... legt eine an.</translation>
    </message>
    <message>
        <source>Move to Another Class</source>
        <translation>In andere Klasse verschieben</translation>
    </message>
    <message>
        <source>Move %1 with their records to the class:</source>
        <translation>%1 mit den Aufzeichnungen in diese Klasse verschieben:</translation>
    </message>
    <message>
        <source>Not moved: %1</source>
        <translation>Nicht verschoben: %1</translation>
    </message>
    <message>
        <source>Teachers of %1</source>
        <translation>Lehrkräfte von %1</translation>
    </message>
    <message>
        <source>Teachers of the class, its own first</source>
        <translation>Lehrkräfte der Klasse, ihre eigene zuerst</translation>
    </message>
    <message>
        <source>T&amp;eachers of the class (its own teacher first):</source>
        <translation>Lehrkräfte der &amp;Klasse (ihre eigene zuerst):</translation>
    </message>
    <message>
        <source>Login name of a teacher to add</source>
        <translation>Anmeldename einer Lehrkraft, die hinzukommt</translation>
    </message>
    <message>
        <source>&amp;Login name:</source>
        <translation>&amp;Anmeldename:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message numerus="yes">
        <source>Delete %1 from the class with all their records (%Ln problems)? This cannot be undone; the class&apos;s computers drop what they keep of them.</source>
        <translation>
            <numerusform>%1 mit allen Aufzeichnungen aus der Klasse löschen (%Ln Aufgabe)? Das lässt sich nicht rückgängig machen; die Computer der Klasse verwerfen, was sie davon aufbewahren.</numerusform>
            <numerusform>%1 mit allen Aufzeichnungen aus der Klasse löschen (%Ln Aufgaben)? Das lässt sich nicht rückgängig machen; die Computer der Klasse verwerfen, was sie davon aufbewahren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the class %1 with its %Ln pupils and all their records?</source>
        <translation>
            <numerusform>Die Klasse %1 mit ihrem %Ln Schüler und allen Aufzeichnungen löschen?</numerusform>
            <numerusform>Die Klasse %1 mit ihren %Ln Schülern und allen Aufzeichnungen löschen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln problems go with them. This cannot be undone.</source>
        <translation>
            <numerusform>%Ln Aufgabe geht mit. Das lässt sich nicht rückgängig machen.</numerusform>
            <numerusform>%Ln Aufgaben gehen mit. Das lässt sich nicht rückgängig machen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server refused %Ln of the class&apos;s entries; the computers keep them.</source>
        <translation>
            <numerusform>Der Server hat %Ln Eintrag der Klasse abgelehnt; die Computer bewahren ihn auf.</numerusform>
            <numerusform>Der Server hat %Ln Einträge der Klasse abgelehnt; die Computer bewahren sie auf.</numerusform>
        </translation>
    </message>
    <message>
        <source>The class %1 is deleted.</source>
        <translation>Die Klasse %1 ist gelöscht.</translation>
    </message>
    <message>
        <source>You have no class here now: New Class... makes one.</source>
        <translation>Du hast hier jetzt keine Klasse: Neue Klasse... legt eine an.</translation>
    </message>
    <message>
        <source>&amp;Hand the Class Over...</source>
        <translation>Klasse &amp;übergeben...</translation>
    </message>
    <message>
        <source>Makes the teacher chosen in the list the class&apos;s own teacher, in your place</source>
        <translation>Macht die in der Liste gewählte Lehrkraft an deiner Stelle zur eigenen Lehrkraft der Klasse</translation>
    </message>
    <message>
        <source>Hand the class %1 to %2? They become its teacher, and you no longer have it.</source>
        <translation>Die Klasse %1 an %2 übergeben? Dann ist das ihre Lehrkraft, und du hast die Klasse nicht mehr.</translation>
    </message>
    <message>
        <source>The class %1 is %2&apos;s now.</source>
        <translation>Die Klasse %1 gehört jetzt zu %2.</translation>
    </message>
    <message>
        <source>The class&apos;s pupils and their sign-in codes: add and rename pupils, new codes, sign-in cards</source>
        <translation>Die Schüler der Klasse und ihre Anmeldecodes: Schüler hinzufügen und umbenennen, neue Codes, Anmeldekarten</translation>
    </message>
    <message>
        <source>Save Sign-in Cards</source>
        <translation>Anmeldekarten speichern</translation>
    </message>
    <message>
        <source>Class %1 sign-in cards.pdf</source>
        <translation>Klasse %1 Anmeldekarten.pdf</translation>
    </message>
    <message>
        <source>Pupils and &amp;Codes...</source>
        <translation>Schüler und C&amp;odes...</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln came in offline)</source>
        <translation>
            <numerusform>%1 (%Ln offline eingegangen)</numerusform>
            <numerusform>%1 (%Ln offline eingegangen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the pupil&apos;s problems were done while their computer could not reach the class server, and arrived later.</source>
        <translation>
            <numerusform>%n Aufgabe des Schülers wurde gelöst, während sein Computer den Klassenserver nicht erreichte, und kam später an.</numerusform>
            <numerusform>%n Aufgaben des Schülers wurden gelöst, während sein Computer den Klassenserver nicht erreichte, und kamen später an.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>progress::MasteryMap</name>
    <message>
        <source>Mastery map</source>
        <translation>Können-Karte</translation>
    </message>
    <message>
        <source>One row for each multiplier, one column for each kind of step: how often the first digit written was right</source>
        <translation>Eine Zeile für jede Malzahl, eine Spalte für jede Art von Schritt: wie oft die erste geschriebene Ziffer richtig war</translation>
    </message>
    <message>
        <source>First step</source>
        <translation>Erster Schritt</translation>
    </message>
    <message>
        <source>Middle steps</source>
        <translation>Mittlere Schritte</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>Letzter Schritt</translation>
    </message>
    <message>
        <source>One-digit product</source>
        <translation>Einstelliges Ergebnis</translation>
    </message>
    <message>
        <source>x %1</source>
        <translation>x %1</translation>
    </message>
    <message>
        <source>first step</source>
        <translation>erster Schritt</translation>
    </message>
    <message>
        <source>middle steps</source>
        <translation>mittlere Schritte</translation>
    </message>
    <message>
        <source>last step</source>
        <translation>letzter Schritt</translation>
    </message>
    <message>
        <source>one-digit product</source>
        <translation>einstelliges Ergebnis</translation>
    </message>
    <message>
        <source>Times %1, %2: nothing written yet</source>
        <translation>Mal %1, %2: noch nichts geschrieben</translation>
    </message>
    <message>
        <source>Times %1, %2: %3 of %4 right the first time</source>
        <translation>Mal %1, %2: %3 von %4 gleich beim ersten Mal richtig</translation>
    </message>
    <message>
        <source>learned</source>
        <translation>gelernt</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>wird gelernt</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>noch nicht</translation>
    </message>
    <message>
        <source>Times %1, %2: %3, %4 of %5 right the first time</source>
        <translation>Mal %1, %2: %3, %4 von %5 gleich beim ersten Mal richtig</translation>
    </message>
</context>
<context>
    <name>progress::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Right the first time, by multiplier and step:</source>
        <translation>Gleich beim ersten Mal &amp;richtig, nach Malzahl und Schritt:</translation>
    </message>
    <message>
        <source>Chart by</source>
        <translation>Diagramm nach</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Nach Tag</translation>
    </message>
    <message>
        <source>By lesson</source>
        <translation>Nach Lektion</translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation>&amp;Diagramm:</translation>
    </message>
    <message>
        <source>Chart of digits right the first time</source>
        <translation>Diagramm der Ziffern, die gleich beim ersten Mal richtig waren</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>Als CSV &amp;speichern...</translation>
    </message>
    <message>
        <source>Saves every digit recorded for this pupil in a CSV file</source>
        <translation>Speichert jede aufgezeichnete Ziffer dieses Schülers in einer CSV-Datei</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Records of %1</source>
        <translation>Aufzeichnungen von %1</translation>
    </message>
    <message>
        <source>Lesson %1</source>
        <translation>Lektion %1</translation>
    </message>
    <message>
        <source>Right the first time (%)</source>
        <translation>Gleich beim ersten Mal richtig (%)</translation>
    </message>
    <message>
        <source>Digits right the first time, by day</source>
        <translation>Ziffern gleich beim ersten Mal richtig, nach Tag</translation>
    </message>
    <message>
        <source>Digits right the first time, by lesson</source>
        <translation>Ziffern gleich beim ersten Mal richtig, nach Lektion</translation>
    </message>
    <message>
        <source>Nothing recorded yet.</source>
        <translation>Noch nichts aufgezeichnet.</translation>
    </message>
    <message>
        <source>No slip found so far.</source>
        <translation>Bisher kein Flüchtigkeitsfehler gefunden.</translation>
    </message>
    <message>
        <source>Slips found most often:</source>
        <translation>Diese Flüchtigkeitsfehler kamen am häufigsten vor:</translation>
    </message>
    <message>
        <source>No lesson done yet.</source>
        <translation>Noch keine Lektion geschafft.</translation>
    </message>
    <message>
        <source>Lessons done: %1.</source>
        <translation>Geschaffte Lektionen: %1.</translation>
    </message>
    <message>
        <source>Next: lesson %1, %2.</source>
        <translation>Als Nächstes: Lektion %1, %2.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>%1 records.csv</source>
        <translation>%1 Aufzeichnungen.csv</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>Passed: %1.</source>
        <translation>Bestanden: %1.</translation>
    </message>
    <message>
        <source>Every lesson is passed.</source>
        <translation>Alle Lektionen sind bestanden.</translation>
    </message>
    <message>
        <source>The records cannot be read: %1</source>
        <translation>Die Aufzeichnungen können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Export Problems CSV</source>
        <translation>Aufgaben als CSV speichern</translation>
    </message>
    <message>
        <source>%1 problems.csv</source>
        <translation>%1 Aufgaben.csv</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Bericht als PDF speichern</translation>
    </message>
    <message>
        <source>%1 report.pdf</source>
        <translation>%1 Bericht.pdf</translation>
    </message>
    <message>
        <source>Problems: %L1, solved: %L2. Digits right the first time: %L3 of %L4.</source>
        <translation>Aufgaben: %L1, gelöst: %L2. Ziffern gleich beim ersten Mal richtig: %L3 von %L4.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%.0f%</source>
        <extracomment>The labels of the chart&apos;s percent axis: %.0f is the number; write the sign where your language puts it.</extracomment>
        <translation>%.0f %</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln time(s))</source>
        <translation>
            <numerusform>%1 (%Ln-mal)</numerusform>
            <numerusform>%1 (%Ln-mal)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of this pupil&apos;s records were refused by the class server; they are kept on this computer.</source>
        <translation>
            <numerusform>%n Eintrag dieses Schülers wurde vom Klassenserver abgelehnt; er bleibt auf diesem Computer.</numerusform>
            <numerusform>%n Einträge dieses Schülers wurden vom Klassenserver abgelehnt; sie bleiben auf diesem Computer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>progress::PupilDialog</name>
    <message>
        <source>Pupil</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>&amp;Pupils:</source>
        <translation>&amp;Schüler:</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Name of a new pupil, or the new name</source>
        <translation>Name eines neuen Schülers oder der neue Name</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Adds a pupil with the name typed and chooses them</source>
        <translation>Fügt einen Schüler mit dem eingegebenen Namen hinzu und wählt ihn aus</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Gives the pupil chosen in the list the name typed</source>
        <translation>Gibt dem in der Liste gewählten Schüler den eingegebenen Namen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>No Pupil</source>
        <translation>Kein Schüler</translation>
    </message>
    <message>
        <source>Stops recording: no pupil is chosen</source>
        <translation>Hört auf aufzuzeichnen: kein Schüler ist gewählt</translation>
    </message>
    <message>
        <source>%1 is in the list.</source>
        <translation>%1 steht in der Liste.</translation>
    </message>
    <message>
        <source>%1 is now called %2.</source>
        <translation>%1 heißt jetzt %2.</translation>
    </message>
    <message>
        <source>The records are kept on this computer.</source>
        <translation>Die Aufzeichnungen bleiben auf diesem Computer.</translation>
    </message>
    <message>
        <source>The records are sent to the class server %1.</source>
        <translation>Die Aufzeichnungen gehen an den Klassenserver %1.</translation>
    </message>
    <message>
        <source>Sends the records to the class&apos;s server, or keeps them here</source>
        <translation>Schickt die Aufzeichnungen an den Server der Klasse oder behält sie hier</translation>
    </message>
    <message>
        <source>Pupils whose records go to a class server cannot be renamed here.</source>
        <translation>Schüler, deren Aufzeichnungen an einen Klassenserver gehen, können hier nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Class &amp;server...</source>
        <translation>&amp;Klassenserver...</translation>
    </message>
    <message>
        <source>The pupils cannot be read: %1</source>
        <translation>Die Schüler können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>C&amp;lass:</source>
        <translation>K&amp;lasse:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>(choose the class)</source>
        <translation>(Klasse wählen)</translation>
    </message>
</context>
<context>
    <name>progress::PupilsDialog</name>
    <message>
        <source>Pupils of %1</source>
        <translation>Schüler der Klasse %1</translation>
    </message>
    <message>
        <source>Pupils of the class and their sign-in codes</source>
        <translation>Schüler der Klasse und ihre Anmeldecodes</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>&amp;Pupils (a code shows here once, when it is made):</source>
        <translation>&amp;Schüler (ein Code steht hier einmal, wenn er gemacht wird):</translation>
    </message>
    <message>
        <source>Name of a pupil to add</source>
        <translation>Name eines neuen Schülers</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Adds the pupil named, with a new code</source>
        <translation>Nimmt den genannten Schüler mit einem neuen Code auf</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>Gives the pupil chosen another name</source>
        <translation>Gibt dem gewählten Schüler einen anderen Namen</translation>
    </message>
    <message>
        <source>New &amp;Code</source>
        <translation>Neuer &amp;Code</translation>
    </message>
    <message>
        <source>Makes a new code for each pupil chosen; their old code stops working</source>
        <translation>Macht für jeden gewählten Schüler einen neuen Code; der alte gilt nicht mehr</translation>
    </message>
    <message>
        <source>&amp;Let Sign In</source>
        <translation>Anmelden &amp;lassen</translation>
    </message>
    <message>
        <source>Lets the pupils chosen sign in again at once after wrong codes, with their code</source>
        <translation>Lässt die gewählten Schüler nach falschen Codes sofort wieder mit ihrem Code anmelden</translation>
    </message>
    <message>
        <source>&amp;End Sign-ins</source>
        <translation>Anmeldungen &amp;beenden</translation>
    </message>
    <message>
        <source>Ends every sign-in of the pupils chosen; work not yet sent from them is kept aside</source>
        <translation>Beendet jede Anmeldung der gewählten Schüler; noch nicht geschickte Arbeit daraus wird beiseitegelegt</translation>
    </message>
    <message>
        <source>&amp;Sign-in Cards...</source>
        <translation>Anmelde&amp;karten...</translation>
    </message>
    <message>
        <source>Makes new codes for the pupils chosen, or the whole class, and saves a page of cards with each name and code as a PDF file</source>
        <translation>Macht neue Codes für die gewählten Schüler oder die ganze Klasse und speichert eine Seite mit Karten mit jedem Namen und Code als PDF-Datei</translation>
    </message>
    <message>
        <source>given</source>
        <translation>vergeben</translation>
    </message>
    <message>
        <source>no code yet</source>
        <translation>noch kein Code</translation>
    </message>
    <message>
        <source>locked after wrong codes until %1</source>
        <translation>nach falschen Codes gesperrt bis %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sign-in(s) may still send work</source>
        <translation>
            <numerusform>%Ln Anmeldung kann noch Arbeit schicken</numerusform>
            <numerusform>%Ln Anmeldungen können noch Arbeit schicken</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose one pupil in the list first.</source>
        <translation>Wähle zuerst einen Schüler in der Liste.</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>%1 umbenennen</translation>
    </message>
    <message>
        <source>&amp;New name for %1:</source>
        <translation>&amp;Neuer Name für %1:</translation>
    </message>
    <message>
        <source>Choose the pupils in the list first.</source>
        <translation>Wähle zuerst die Schüler in der Liste.</translation>
    </message>
    <message numerus="yes">
        <source>Make new codes for %Ln pupil(s) and save their cards? Their old codes stop working, and each sign-in of theirs ends.</source>
        <translation>
            <numerusform>Einen neuen Code für %Ln Schüler machen und die Karte speichern? Der alte Code gilt nicht mehr, und jede Anmeldung endet.</numerusform>
            <numerusform>Neue Codes für %Ln Schüler machen und ihre Karten speichern? Die alten Codes gelten nicht mehr, und jede ihrer Anmeldungen endet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a new code for %1? The old one stops working, and each sign-in of theirs ends.</source>
        <translation>Einen neuen Code für %1 machen? Der alte gilt nicht mehr, und jede Anmeldung endet.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sign-in(s) ended.</source>
        <translation>
            <numerusform>%Ln Anmeldung beendet.</numerusform>
            <numerusform>%Ln Anmeldungen beendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign-in cards of %1</source>
        <translation>Anmeldekarten der Klasse %1</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Klasse %1</translation>
    </message>
    <message>
        <source>Choose your name, then type your code.</source>
        <translation>Wähle deinen Namen, dann tippe deinen Code.</translation>
    </message>
</context>
<context>
    <name>progress::ScrollingWindow</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Saved in %1.</source>
        <translation>Gespeichert in %1.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Wird gelesen...</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Saves one line for every problem recorded in a CSV file</source>
        <translation>Speichert eine Zeile für jede aufgezeichnete Aufgabe in einer CSV-Datei</translation>
    </message>
    <message>
        <source>Prints a report of the records shown here</source>
        <translation>Druckt einen Bericht über die Aufzeichnungen, die hier zu sehen sind</translation>
    </message>
    <message>
        <source>Save Report as P&amp;DF...</source>
        <translation>Bericht als PD&amp;F speichern...</translation>
    </message>
    <message>
        <source>Saves a report of the records shown here as a PDF file</source>
        <translation>Speichert einen Bericht über die Aufzeichnungen, die hier zu sehen sind, als PDF-Datei</translation>
    </message>
    <message>
        <source>Export Pro&amp;blems CSV...</source>
        <translation>Aufgaben als CSV s&amp;peichern...</translation>
    </message>
    <message>
        <source>Pr&amp;int Report...</source>
        <translation>Bericht dr&amp;ucken...</translation>
    </message>
</context>
<context>
    <name>progress::SignInDialog</name>
    <message numerus="yes">
        <source>Too many wrong codes. Wait %n minute(s) and try again, or ask your teacher.</source>
        <translation>
            <numerusform>Zu viele falsche Codes. Warte %n Minute und versuch es noch einmal, oder frag deine Lehrkraft.</numerusform>
            <numerusform>Zu viele falsche Codes. Warte %n Minuten und versuch es noch einmal, oder frag deine Lehrkraft.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Your code</source>
        <translation>Dein Code</translation>
    </message>
    <message>
        <source>The six digits your teacher gave you</source>
        <translation>Die sechs Ziffern von deiner Lehrkraft</translation>
    </message>
    <message>
        <source>Type your &amp;code:</source>
        <translation>Tippe deinen &amp;Code:</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>Letzte Ziffer löschen</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>&amp;Anmelden</translation>
    </message>
    <message>
        <source>Your code has six digits.</source>
        <translation>Dein Code hat sechs Ziffern.</translation>
    </message>
    <message>
        <source>Checking your code...</source>
        <translation>Dein Code wird geprüft...</translation>
    </message>
    <message>
        <source>That code is not right. Try again, or ask your teacher.</source>
        <translation>Dieser Code stimmt nicht. Versuch es noch einmal, oder frag deine Lehrkraft.</translation>
    </message>
    <message>
        <source>You have no code yet. Ask your teacher for one.</source>
        <translation>Du hast noch keinen Code. Frag deine Lehrkraft danach.</translation>
    </message>
    <message>
        <source>Your teacher has not put you in this class yet. Ask your teacher.</source>
        <translation>Deine Lehrkraft hat dich noch nicht in diese Klasse aufgenommen. Frag deine Lehrkraft.</translation>
    </message>
    <message numerus="yes">
        <source>The class server cannot be reached, and you have not signed in on this computer in the last %n hour(s). Ask your teacher.</source>
        <translation>
            <numerusform>Der Klassenserver ist nicht erreichbar, und du hast dich in der letzten %n Stunde nicht an diesem Computer angemeldet. Frag deine Lehrkraft.</numerusform>
            <numerusform>Der Klassenserver ist nicht erreichbar, und du hast dich in den letzten %n Stunden nicht an diesem Computer angemeldet. Frag deine Lehrkraft.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>The records module (%1) is not installed.</source>
        <translation>Das Modul für die Aufzeichnungen (%1) ist nicht installiert.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name cannot be empty.</source>
        <translation>Der Name eines Schülers darf nicht leer sein.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name can have at most %1 characters.</source>
        <translation>Der Name eines Schülers darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name cannot hold control characters.</source>
        <translation>Der Name eines Schülers darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name cannot begin with = + - or @.</source>
        <translation>Der Name eines Schülers darf nicht mit = + - oder @ beginnen.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>%1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>%1 is not a records file of this program.</source>
        <translation>%1 ist keine Aufzeichnungsdatei dieses Programms.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed.</source>
        <translation>Der SQLite-Treiber von Qt ist nicht installiert.</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2).</source>
        <translation>%1 kann nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close it and try again.</source>
        <translation>%1 wird von einem anderen Programm benutzt. Schließe es und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2).</source>
        <translation>%1 kann nicht benutzt werden (%2).</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be read (%2).</source>
        <translation>%1 ist beschädigt und kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be read.</source>
        <translation>%1 ist beschädigt und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of this program (records version %2; this version knows up to %3).</source>
        <translation>%1 wurde von einer neueren Version dieses Programms geschrieben (Aufzeichnungsversion %2; diese Version kennt bis %3).</translation>
    </message>
    <message>
        <source>The pupil %1 could not be added (%2).</source>
        <translation>Der Schüler %1 konnte nicht hinzugefügt werden (%2).</translation>
    </message>
    <message>
        <source>There is already a pupil called %1.</source>
        <translation>Es gibt schon einen Schüler namens %1.</translation>
    </message>
    <message>
        <source>The pupil %1 could not be renamed (%2).</source>
        <translation>Der Schüler %1 konnte nicht umbenannt werden (%2).</translation>
    </message>
    <message>
        <source>A problem could not be recorded in %1 (%2).</source>
        <translation>Eine Aufgabe konnte nicht in %1 aufgezeichnet werden (%2).</translation>
    </message>
    <message>
        <source>A problem could not be recorded in %1: there is no pupil called %2.</source>
        <translation>Eine Aufgabe konnte nicht in %1 aufgezeichnet werden: Es gibt keinen Schüler namens %2.</translation>
    </message>
    <message>
        <source>%1 is the records file itself; choose another file for the export.</source>
        <translation>%1 ist die Aufzeichnungsdatei selbst; wähle eine andere Datei zum Speichern.</translation>
    </message>
    <message>
        <source>There is no pupil called %1 in %2.</source>
        <translation>In %2 gibt es keinen Schüler namens %1.</translation>
    </message>
    <message>
        <source>The records in %1 cannot be read (%2).</source>
        <translation>Die Aufzeichnungen in %1 können nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2).</source>
        <translation>%1 kann nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>%1 is not a class server address such as postgresql://USER@HOST:5432/DATABASE.</source>
        <translation>%1 ist keine Adresse eines Klassenservers wie postgresql://BENUTZER@SERVER:5432/DATENBANK.</translation>
    </message>
    <message>
        <source>A class server address may not hold the password: put it in ~/.pgpass or PGPASSWORD.</source>
        <translation>Die Adresse eines Klassenservers darf das Passwort nicht enthalten: Es gehört in ~/.pgpass oder PGPASSWORD.</translation>
    </message>
    <message>
        <source>%1 must name the user, the server and the database: postgresql://USER@HOST:5432/DATABASE.</source>
        <translation>%1 muss Benutzer, Server und Datenbank nennen: postgresql://BENUTZER@SERVER:5432/DATENBANK.</translation>
    </message>
    <message>
        <source>The class server setting %1 is not one this program passes on (it knows %2).</source>
        <translation>Die Einstellung %1 für den Klassenserver gibt dieses Programm nicht weiter (es kennt %2).</translation>
    </message>
    <message>
        <source>The class server %1 cannot be reached (%2).</source>
        <translation>Der Klassenserver %1 ist nicht erreichbar (%2).</translation>
    </message>
    <message>
        <source>The class server %1 cannot be used (%2).</source>
        <translation>Der Klassenserver %1 kann nicht benutzt werden (%2).</translation>
    </message>
    <message>
        <source>Pupils whose records go to a class server cannot be renamed here.</source>
        <translation>Schüler, deren Aufzeichnungen an einen Klassenserver gehen, können hier nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>A lesson could not be recorded in %1 (%2).</source>
        <translation>Eine Lektion konnte nicht in %1 aufgezeichnet werden (%2).</translation>
    </message>
    <message>
        <source>its queue for the class server was written by a newer version of this program (queue version %1; this version knows up to %2)</source>
        <translation>seine Warteschlange für den Klassenserver wurde von einer neueren Version dieses Programms geschrieben (Warteschlangen-Version %1; diese Version kennt bis %2)</translation>
    </message>
    <message>
        <source>The assignment could not be set in %1 (%2).</source>
        <translation>Die Aufgabe konnte in %1 nicht gestellt werden (%2).</translation>
    </message>
    <message>
        <source>A finished assignment could not be recorded in %1 (%2).</source>
        <translation>Eine erledigte Aufgabe konnte in %1 nicht aufgezeichnet werden (%2).</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed, so the class server cannot be reached: install the package libqt6sql6-psql.</source>
        <translation>Der PostgreSQL-Treiber von Qt ist nicht installiert, deshalb ist der Klassenserver nicht erreichbar: Installiere das Paket libqt6sql6-psql.</translation>
    </message>
    <message>
        <source>%1 is in use on %2 since %3. Close the tutor there and try again.</source>
        <translation>%1 wird seit %3 auf %2 benutzt. Schließe das Programm dort und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>No pupil is chosen: %1</source>
        <translation>Kein Schüler ist gewählt: %1</translation>
    </message>
    <message numerus="yes">
        <source>The class server refused %n entries; they are kept on this computer (%1).</source>
        <translation>
            <numerusform>Der Klassenserver hat %n Eintrag abgelehnt; er bleibt auf diesem Computer (%1).</numerusform>
            <numerusform>Der Klassenserver hat %n Einträge abgelehnt; sie bleiben auf diesem Computer (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Work on an assignment could not be recorded in %1 (%2).</source>
        <translation>Die Arbeit an einer aufgegebenen Arbeit konnte nicht in %1 aufgezeichnet werden (%2).</translation>
    </message>
    <message>
        <source>A class&apos;s name is 1 to %1 characters, without invisible characters, and does not begin with = + - or @.</source>
        <translation>Der Name einer Klasse hat 1 bis %1 Zeichen, keine unsichtbaren Zeichen und beginnt nicht mit = + - oder @.</translation>
    </message>
    <message>
        <source>The class&apos;s name could not be kept in %1 (%2).</source>
        <translation>Der Name der Klasse konnte nicht in %1 gespeichert werden (%2).</translation>
    </message>
    <message>
        <source>These records have no class to name.</source>
        <translation>Diese Aufzeichnungen gehören zu keiner Klasse, die einen Namen bekommen kann.</translation>
    </message>
    <message>
        <source>The records of %1 cannot be read (%2). Practice goes on without them: the lessons as if from the start, and no work from the teacher.</source>
        <translation>Die Aufzeichnungen von %1 können nicht gelesen werden (%2). Das Üben geht ohne sie weiter: die Lektionen wie von vorn und ohne Arbeit von der Lehrkraft.</translation>
    </message>
    <message>
        <source>The school has a class called %1 already.</source>
        <translation>Die Schule hat schon eine Klasse namens %1.</translation>
    </message>
    <message>
        <source>The school&apos;s records at %1 cannot be set up: %2</source>
        <translation>Die Aufzeichnungen der Schule auf %1 können nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the roles %1 are missing; the administrator makes them first (NOLOGIN).</source>
        <translation>die Rollen %1 fehlen; die Verwaltung legt sie zuerst an (NOLOGIN).</translation>
    </message>
    <message>
        <source>%1 is a teacher; the school&apos;s administrator sets up its records.</source>
        <translation>%1 ist eine Lehrkraft; die Verwaltung der Schule legt deren Aufzeichnungen an.</translation>
    </message>
    <message>
        <source>%1 may not act as zembrisk_owner.</source>
        <translation>%1 darf nicht als zembrisk_owner handeln.</translation>
    </message>
    <message>
        <source>The school&apos;s records are set up at %1 (records version %2). Each teacher opens a class with: zembrisk --class ADDRESS --class-name NAME.</source>
        <translation>Die Aufzeichnungen der Schule sind auf %1 angelegt (Version %2). Jede Lehrkraft öffnet eine Klasse mit: zembrisk --class ADRESSE --class-name NAME.</translation>
    </message>
    <message>
        <source>The class&apos;s records at %1 are now a school&apos;s (records version %2): the class %3 keeps its %4 pupils and %5 problems, and %6 is its teacher.</source>
        <translation>Die Aufzeichnungen der Klasse auf %1 sind jetzt die einer Schule (Version %2): die Klasse %3 behält ihre %4 Schüler und %5 Aufgaben, und %6 ist ihre Lehrkraft.</translation>
    </message>
    <message>
        <source>The school&apos;s records at %1 are brought up from version %2 to %3.</source>
        <translation>Die Aufzeichnungen der Schule auf %1 sind von Version %2 auf %3 gebracht.</translation>
    </message>
    <message>
        <source>The school&apos;s records at %1 are up to date (records version %2); the teachers&apos; and computers&apos; rights are granted again.</source>
        <translation>Die Aufzeichnungen der Schule auf %1 sind auf dem neuesten Stand (Version %2); die Rechte der Lehrkräfte und Rechner sind neu vergeben.</translation>
    </message>
    <message>
        <source>The records on the class server %1 are not set up for this version yet: the school&apos;s administrator sets them up (zembrisk --set-up-school).</source>
        <translation>Die Aufzeichnungen auf dem Klassenserver %1 sind für diese Version noch nicht eingerichtet: die Verwaltung der Schule richtet sie ein (zembrisk --set-up-school).</translation>
    </message>
    <message>
        <source>zembrisk_owner may not create in the database&apos;s schema (make the database with OWNER zembrisk_owner): %1</source>
        <translation>zembrisk_owner darf im Schema der Datenbank nichts anlegen (die Datenbank mit OWNER zembrisk_owner anlegen): %1</translation>
    </message>
    <message>
        <source>These records cannot be exported by table.</source>
        <translation>Diese Aufzeichnungen können nicht tabellenweise gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 is not an empty folder: the pupil&apos;s records are written into a new or empty one.</source>
        <translation>%1 ist kein leerer Ordner: die Aufzeichnungen des Schülers kommen in einen neuen oder leeren.</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>These records are not a school&apos;s classes.</source>
        <translation>Diese Aufzeichnungen sind nicht die Klassen einer Schule.</translation>
    </message>
    <message>
        <source>Only the class&apos;s own teacher may do that.</source>
        <translation>Das darf nur die eigene Lehrkraft der Klasse.</translation>
    </message>
    <message>
        <source>The class has no pupil called %1.</source>
        <translation>Die Klasse hat keinen Schüler namens %1.</translation>
    </message>
    <message>
        <source>%1 is not one of your classes.</source>
        <translation>%1 ist keine deiner Klassen.</translation>
    </message>
    <message>
        <source>The class %1 has a pupil called %2 already.</source>
        <translation>Die Klasse %1 hat schon einen Schüler namens %2.</translation>
    </message>
    <message>
        <source>%1 is not a teacher of this school.</source>
        <translation>%1 ist keine Lehrkraft dieser Schule.</translation>
    </message>
    <message>
        <source>%1 cannot be taken off the class (only its own teacher may, and never themselves).</source>
        <translation>%1 kann nicht aus der Klasse genommen werden (das darf nur ihre eigene Lehrkraft, und nie sich selbst).</translation>
    </message>
    <message>
        <source>the teacher took %1 out of the class</source>
        <translation>die Lehrkraft hat %1 aus der Klasse genommen</translation>
    </message>
    <message>
        <source>the school deleted the class %1</source>
        <translation>die Schule hat die Klasse %1 gelöscht</translation>
    </message>
    <message>
        <source>The school deleted the class %1: this computer keeps its entries for it.</source>
        <translation>Die Schule hat die Klasse %1 gelöscht: Dieser Computer bewahrt seine Einträge für sie auf.</translation>
    </message>
    <message>
        <source>the teacher ended the sign-in it was done in</source>
        <translation>die Lehrkraft hat die Anmeldung beendet, in der es gemacht wurde</translation>
    </message>
    <message>
        <source>the sign-in it was done in is too old to send</source>
        <translation>die Anmeldung, in der es gemacht wurde, ist zu alt zum Schicken</translation>
    </message>
    <message>
        <source>it was done before pupils signed in on this computer</source>
        <translation>es wurde gemacht, bevor sich Schüler an diesem Computer angemeldet haben</translation>
    </message>
    <message>
        <source>the class server does not know the sign-in it was done in</source>
        <translation>der Klassenserver kennt die Anmeldung nicht, in der es gemacht wurde</translation>
    </message>
    <message>
        <source>Only a teacher of the class may do that.</source>
        <translation>Das darf nur eine Lehrkraft der Klasse.</translation>
    </message>
    <message>
        <source>The class server&apos;s records are older than this program: the school&apos;s administrator brings them up to date (--set-up-school).</source>
        <translation>Die Aufzeichnungen auf dem Klassenserver sind älter als dieses Programm: die Verwaltung der Schule bringt sie auf den neuesten Stand (--set-up-school).</translation>
    </message>
    <message>
        <source>The class has a pupil called %1 already.</source>
        <translation>Die Klasse hat schon einen Schüler namens %1.</translation>
    </message>
    <message>
        <source>the pupil&apos;s records could not be sealed</source>
        <translation>die Aufzeichnungen des Schülers konnten nicht versiegelt werden</translation>
    </message>
</context>
<context>
    <name>records::RecordsSession</name>
    <message>
        <source>Records cannot be kept: %1

The tutor goes on without keeping records.</source>
        <translation>Es kann nichts aufgezeichnet werden: %1

Du kannst trotzdem weiterrechnen, nur ohne Aufzeichnungen.</translation>
    </message>
    <message>
        <source>The class cannot be shown: %1</source>
        <translation>Die Klasse kann nicht gezeigt werden: %1</translation>
    </message>
    <message>
        <source>Your work is saved on this computer and will be sent later.</source>
        <translation>Deine Arbeit ist auf diesem Computer gespeichert und wird später gesendet.</translation>
    </message>
    <message>
        <source>Your teacher has set you new work: %1.</source>
        <translation>Deine Lehrkraft hat dir neue Aufgaben gestellt: %1.</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Just write zero!</source>
        <translation>Schreib einfach eine Null!</translation>
    </message>
    <message>
        <source>Just write down the number %1!</source>
        <translation>Schreib einfach die Ziffer %1 hin!</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just write down any Carried Tens.</source>
        <translation>Jetzt bist du an der letzten Ziffer vorbei. Schreib nur noch den Übertrag hin.</translation>
    </message>
    <message>
        <source>Add %1 to itself. Write down the result.</source>
        <translation>Rechne %1 plus %1. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Add %1 to itself. Carry Tens. Write down the result.</source>
        <translation>Rechne %1 plus %1. Zähle den Übertrag dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say HALF the last number and subtract TWO. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Jetzt bist du an der letzten Ziffer vorbei. Nimm die HÄLFTE der letzten Ziffer und ziehe ZWEI ab. Lass den Rest weg. Zähle den Übertrag dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Double the resulting number. Write down the result.</source>
        <translation>Rechne ZEHN minus %1. Verdopple das Ergebnis. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Ten. Double the resulting number. Since the original number %1 is odd, add FIVE. Write down the result.</source>
        <translation>Rechne zuerst ZEHN minus %1. Verdopple das Ergebnis. Weil die Ziffer %1 ungerade ist, zähle FÜNF dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Subtract %1 from Nine. Double the result. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Rechne NEUN minus %1. Verdopple das Ergebnis. Zähle die Hälfte des Nachbarn dazu. Lass den Rest weg. Zähle den Übertrag dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Nine. Double the result. Since %1 is an odd number, add FIVE. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Rechne zuerst NEUN minus %1. Verdopple das Ergebnis. Weil %1 ungerade ist, zähle FÜNF dazu. Zähle die Hälfte des Nachbarn dazu. Lass den Rest weg. Zähle den Übertrag dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number and subtract one. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Jetzt bist du an der letzten Ziffer vorbei. Nimm die Hälfte der letzten Ziffer und ziehe EINS ab. Lass den Rest weg. Zähle den Übertrag dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Subtract %1 from Ten. Write down the result.</source>
        <translation>Rechne ZEHN minus %1. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Ten. Since %1 is an odd number, add Five. Write down the result.</source>
        <translation>Rechne zuerst ZEHN minus %1. Weil %1 ungerade ist, zähle FÜNF dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Subtract %1 from Nine, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Rechne NEUN minus %1 und zähle dann die Hälfte des Nachbarn dazu. Lass den Rest weg. Zähle den Übertrag dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Nine. Since %1 is an odd number, add Five, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Rechne zuerst NEUN minus %1. Weil %1 ungerade ist, zähle FÜNF dazu und dann die Hälfte des Nachbarn. Lass den Rest weg. Zähle den Übertrag dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number. Drop any fraction. Write down the result.</source>
        <translation>Jetzt bist du an der letzten Ziffer vorbei. Nimm nur die Hälfte der letzten Ziffer. Lass den Rest weg. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Since %1 is an even number, write down Zero.</source>
        <translation>Weil %1 gerade ist, schreib eine NULL hin.</translation>
    </message>
    <message>
        <source>Since %1 is an odd number, write down Five.</source>
        <translation>Weil %1 ungerade ist, schreib eine FÜNF hin.</translation>
    </message>
    <message>
        <source>Since %1 is an even number, say Zero, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.</source>
        <translation>Weil %1 gerade ist, sag NULL und zähle dann die Hälfte des Nachbarn dazu. Lass den Rest weg. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Since %1 is an odd number, say Five, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.</source>
        <translation>Weil %1 ungerade ist, sag FÜNF und zähle dann die Hälfte des Nachbarn dazu. Lass den Rest weg. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say HALF the last number. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Jetzt bist du an der letzten Ziffer vorbei. Nimm nur die HÄLFTE der letzten Ziffer. Lass den Rest weg. Zähle den Übertrag dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Say the number. Write down the result.</source>
        <translation>Sag die Ziffer. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Say the number. Since %1 is an odd number, add FIVE. Write down the result.</source>
        <translation>Sag die Ziffer. Weil %1 ungerade ist, zähle FÜNF dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Say the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Sag die Ziffer. Zähle die Hälfte des Nachbarn dazu. Lass den Rest weg. Zähle den Übertrag dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Say the number. Since %1 is an odd number, add FIVE, then add HALF the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Sag die Ziffer. Weil %1 ungerade ist, zähle FÜNF dazu und dann die HÄLFTE des Nachbarn. Lass den Rest weg. Zähle den Übertrag dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Jetzt bist du an der letzten Ziffer vorbei. Nimm nur die Hälfte der letzten Ziffer. Lass den Rest weg. Zähle den Übertrag dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Double the number. Write down the result.</source>
        <translation>Verdopple die Ziffer. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Double the number. Since %1 is an odd number, add Five. Write down the result.</source>
        <translation>Verdopple die Ziffer. Weil %1 ungerade ist, zähle FÜNF dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Double the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Verdopple die Ziffer. Zähle die Hälfte des Nachbarn dazu. Lass den Rest weg. Zähle den Übertrag dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Double the number. Since %1 is an odd number, add Five. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Verdopple die Ziffer. Weil %1 ungerade ist, zähle FÜNF dazu. Zähle die Hälfte des Nachbarn dazu. Lass den Rest weg. Zähle den Übertrag dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just reduce the last number by TWO. Carry Tens. Write down the result.</source>
        <translation>Jetzt bist du an der letzten Ziffer vorbei. Ziehe von der letzten Ziffer ZWEI ab. Zähle den Übertrag dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Double the result. Write down the result.</source>
        <translation>Rechne ZEHN minus %1. Verdopple das Ergebnis. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Subtract %1 from NINE. Double the result. Add the preceding number of the multiplicand. Carry Tens. Write down the result.</source>
        <translation>Rechne NEUN minus %1. Verdopple das Ergebnis. Zähle den Nachbarn dazu. Zähle den Übertrag dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Say the last number. Reduce it by ONE. Carry Tens. Write down the result.</source>
        <translation>Jetzt bist du an der letzten Ziffer vorbei. Sag die letzte Ziffer. Ziehe EINS ab. Zähle den Übertrag dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Write down the result.</source>
        <translation>Rechne ZEHN minus %1. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Subtract %1 from NINE. Add the preceding number of the multiplicand. Carry Tens. Write down the result.</source>
        <translation>Rechne NEUN minus %1. Zähle den Nachbarn dazu. Zähle den Übertrag dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Rule for Zero:</source>
        <translation>Regel für die Null:</translation>
    </message>
    <message>
        <source>Zero times any number is Zero!</source>
        <translation>NULL mal jede Zahl ist NULL!</translation>
    </message>
    <message>
        <source>Rule for One:</source>
        <translation>Regel für die Eins:</translation>
    </message>
    <message>
        <source>Simply copy down the number unchanged!</source>
        <translation>Schreib die Zahl einfach genau so ab!</translation>
    </message>
    <message>
        <source>Rule for Two:</source>
        <translation>Regel für die Zwei:</translation>
    </message>
    <message>
        <source>Add each digit of the multiplicand to itself. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Rechne jede Ziffer der Zahl plus sich selbst. Zähle den „Übertrag“ dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Rule for Three:</source>
        <translation>Regel für die Drei:</translation>
    </message>
    <message>
        <source>First step:</source>
        <translation>Erster Schritt:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Double the result. If the original number is Odd, add FIVE. Write down the result.</source>
        <translation>Rechne ZEHN minus die erste Ziffer der Zahl (ganz rechts). Verdopple das Ergebnis. Wenn die Ziffer ungerade ist, zähle FÜNF dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Middle steps:</source>
        <translation>Mittlere Schritte:</translation>
    </message>
    <message>
        <source>Subtract each middle number from NINE. Double the result. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Do this to the last number of the multiplicand.</source>
        <translation>Rechne NEUN minus jede mittlere Ziffer. Verdopple das Ergebnis. Zähle die HÄLFTE des Nachbarn ohne Rest dazu. Wenn die Ziffer ungerade ist, zähle FÜNF dazu. Mach das bis zur letzten Ziffer der Zahl.</translation>
    </message>
    <message>
        <source>Last step:</source>
        <translation>Letzter Schritt:</translation>
    </message>
    <message>
        <source>Take HALF the last number and reduce it by TWO. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Nimm die HÄLFTE der letzten Ziffer und ziehe ZWEI ab. Zähle den „Übertrag“ dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Rule for Four:</source>
        <translation>Regel für die Vier:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. If the original number is Odd, add FIVE. Write down the result.</source>
        <translation>Rechne ZEHN minus die erste Ziffer der Zahl (ganz rechts). Wenn die Ziffer ungerade ist, zähle FÜNF dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Subtract each number from NINE. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Do this to the last number. Add carried tens. Write down the result.</source>
        <translation>Rechne NEUN minus jede Ziffer. Zähle die HÄLFTE des Nachbarn ohne Rest dazu. Wenn die Ziffer ungerade ist, zähle FÜNF dazu. Mach das bis zur letzten Ziffer. Zähle den Übertrag dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Take HALF of the left-hand number, and subtract ONE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Nimm die HÄLFTE der Ziffer ganz links und ziehe EINS ab. Zähle den „Übertrag“ dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Rule for Five:</source>
        <translation>Regel für die Fünf:</translation>
    </message>
    <message>
        <source>Just LOOK at the number to see if it is Odd or Even.</source>
        <translation>SCHAU dir die Ziffer nur an: Ist sie gerade oder ungerade?</translation>
    </message>
    <message>
        <source>If the original number is even, say ZERO, but if the original number is Odd, say FIVE.</source>
        <translation>Ist die Ziffer gerade, sag NULL. Ist sie ungerade, sag FÜNF.</translation>
    </message>
    <message>
        <source>Add HALF of the neighbor without the fractions. Write down the result</source>
        <translation>Zähle die HÄLFTE des Nachbarn ohne Rest dazu. Schreib das Ergebnis hin</translation>
    </message>
    <message>
        <source>Interestingly, there will never be &quot;carried tens&quot; in this rule.</source>
        <translation>Spannend: Bei dieser Regel gibt es nie einen „Übertrag“.</translation>
    </message>
    <message>
        <source>Rule for Six:</source>
        <translation>Regel für die Sechs:</translation>
    </message>
    <message>
        <source>Take each number of the multiplicand in turn. Add HALF the neighbor. If the original number is Odd, add FIVE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Nimm eine Ziffer der Zahl nach der anderen. Zähle die HÄLFTE des Nachbarn dazu. Wenn die Ziffer ungerade ist, zähle FÜNF dazu. Zähle den „Übertrag“ dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Rule for Seven:</source>
        <translation>Regel für die Sieben:</translation>
    </message>
    <message>
        <source>Take each number of the multiplicand in turn.</source>
        <translation>Nimm eine Ziffer der Zahl nach der anderen.</translation>
    </message>
    <message>
        <source>Double it. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Verdopple sie. Zähle die HÄLFTE des Nachbarn ohne Rest dazu. Wenn die Ziffer ungerade ist, zähle FÜNF dazu. Zähle den „Übertrag“ dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Rule for Eight:</source>
        <translation>Regel für die Acht:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Double the result. Write down the result.</source>
        <translation>Rechne ZEHN minus die erste Ziffer der Zahl (ganz rechts). Verdopple das Ergebnis. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Subtract each following number from NINE. Double the result. Add the WHOLE neighbor. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Rechne NEUN minus jede weitere Ziffer. Verdopple das Ergebnis. Zähle den GANZEN Nachbarn dazu. Zähle den „Übertrag“ dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Do this to the left-hand number as well.</source>
        <translation>Mach das auch mit der Ziffer ganz links.</translation>
    </message>
    <message>
        <source>Take the left-hand number, and reduce it by TWO. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Nimm die Ziffer ganz links und ziehe ZWEI ab. Zähle den „Übertrag“ dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Rule for Nine:</source>
        <translation>Regel für die Neun:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Write down the result.</source>
        <translation>Rechne ZEHN minus die erste Ziffer der Zahl (ganz rechts). Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Subtract each number from NINE. Add the WHOLE neighbor. Write down the result.</source>
        <translation>Rechne NEUN minus jede Ziffer. Zähle den GANZEN Nachbarn dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>Take the left hand number and reduce it by ONE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Nimm die Ziffer ganz links und ziehe EINS ab. Zähle den „Übertrag“ dazu. Schreib das Ergebnis hin.</translation>
    </message>
    <message>
        <source>You forgot the carried ten.</source>
        <translation>Du hast den Übertrag vergessen.</translation>
    </message>
    <message>
        <source>You forgot to add five for an odd digit.</source>
        <translation>Du hast vergessen, bei einer ungeraden Ziffer fünf dazuzuzählen.</translation>
    </message>
    <message>
        <source>Take half of the neighbor, not the whole neighbor.</source>
        <translation>Nimm die Hälfte des Nachbarn, nicht den ganzen Nachbarn.</translation>
    </message>
    <message>
        <source>Drop the fraction when you halve.</source>
        <translation>Lass beim Halbieren den Rest weg.</translation>
    </message>
    <message>
        <source>Subtract from nine here, not from ten.</source>
        <translation>Rechne hier von neun aus, nicht von zehn.</translation>
    </message>
    <message>
        <source>Subtract from ten here, not from nine.</source>
        <translation>Rechne hier von zehn aus, nicht von neun.</translation>
    </message>
    <message>
        <source>Write only the last digit of the result.</source>
        <translation>Schreib nur die letzte Ziffer des Ergebnisses hin.</translation>
    </message>
    <message>
        <source>take %1</source>
        <translation>nimm %1</translation>
    </message>
    <message>
        <source>subtract %1 from nine</source>
        <translation>rechne neun minus %1</translation>
    </message>
    <message>
        <source>subtract %1 from ten</source>
        <translation>rechne zehn minus %1</translation>
    </message>
    <message>
        <source>double</source>
        <translation>verdopple</translation>
    </message>
    <message>
        <source>%1 is even, so no five</source>
        <translation>%1 ist gerade, also keine Fünf</translation>
    </message>
    <message>
        <source>add five because %1 is odd</source>
        <translation>zähle fünf dazu, weil %1 ungerade ist</translation>
    </message>
    <message>
        <source>add half of %1 dropping the fraction</source>
        <translation>zähle die Hälfte von %1 ohne Rest dazu</translation>
    </message>
    <message>
        <source>add half of %1</source>
        <translation>zähle die Hälfte von %1 dazu</translation>
    </message>
    <message>
        <source>add the whole neighbor %1</source>
        <translation>zähle den ganzen Nachbarn %1 dazu</translation>
    </message>
    <message>
        <source>subtract %1</source>
        <translation>ziehe %1 ab</translation>
    </message>
    <message>
        <source>add the carried ten 1</source>
        <translation>zähle den Übertrag 1 dazu</translation>
    </message>
    <message>
        <source>add the carried tens %1</source>
        <translation>zähle den Übertrag %1 dazu</translation>
    </message>
    <message>
        <source>Zero times any number is zero.</source>
        <translation>Null mal jede Zahl ist null.</translation>
    </message>
    <message>
        <source>There is nothing to add here.</source>
        <translation>Hier gibt es nichts dazuzuzählen.</translation>
    </message>
    <message>
        <source>%1 is odd: %2 + 5 = %3.</source>
        <translation>%1 ist ungerade: %2 + 5 = %3.</translation>
    </message>
    <message>
        <source>Half of %1 is %2.</source>
        <translation>Die Hälfte von %1 ist %2.</translation>
    </message>
    <message>
        <source>Half of %1 is %2: %3 + %2 = %4.</source>
        <translation>Die Hälfte von %1 ist %2: %3 + %2 = %4.</translation>
    </message>
    <message>
        <source>The neighbor is %1.</source>
        <translation>Der Nachbar ist %1.</translation>
    </message>
    <message>
        <source>Write %1.</source>
        <translation>Schreib %1 hin.</translation>
    </message>
    <message>
        <source>Zero times any number is zero: the product is 0.</source>
        <translation>Null mal jede Zahl ist null: Das Ergebnis ist 0.</translation>
    </message>
    <message>
        <source>Copy each digit of the multiplicand, from the right. There are no carried tens.</source>
        <translation>Schreib jede Ziffer der Zahl ab, von rechts. Es gibt keinen Übertrag.</translation>
    </message>
    <message>
        <source>Each step, from the right: double the digit and add the carried tens.</source>
        <translation>Jeder Schritt, von rechts: Verdopple die Ziffer und zähle den Übertrag dazu.</translation>
    </message>
    <message>
        <source>Last step: write the carried tens.</source>
        <translation>Letzter Schritt: Schreib den Übertrag hin.</translation>
    </message>
    <message>
        <source>Write the last digit of each result and carry its tens to the next step.</source>
        <translation>Schreib von jedem Ergebnis die letzte Ziffer hin und nimm die Zehner als Übertrag in den nächsten Schritt mit.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten and double. If the digit is odd, add five.</source>
        <translation>Erster Schritt: Rechne zehn minus die Ziffer und verdopple. Ist die Ziffer ungerade, zähle fünf dazu.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine and double. If the digit is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Mittlere Schritte: Rechne neun minus die Ziffer und verdopple. Ist die Ziffer ungerade, zähle fünf dazu. Zähle die Hälfte des Nachbarn ohne Rest dazu. Zähle den Übertrag dazu.</translation>
    </message>
    <message>
        <source>Last step: take half of the neighbor, dropping the fraction, subtract two and add the carried tens.</source>
        <translation>Letzter Schritt: Nimm die Hälfte des Nachbarn ohne Rest, ziehe zwei ab und zähle den Übertrag dazu.</translation>
    </message>
    <message>
        <source>The neighbor is the digit on the right. Write the last digit of each result and carry its tens to the next step.</source>
        <translation>Der Nachbar ist die Ziffer rechts daneben. Schreib von jedem Ergebnis die letzte Ziffer hin und nimm die Zehner als Übertrag in den nächsten Schritt mit.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten. If the digit is odd, add five.</source>
        <translation>Erster Schritt: Rechne zehn minus die Ziffer. Ist die Ziffer ungerade, zähle fünf dazu.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine. If the digit is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Mittlere Schritte: Rechne neun minus die Ziffer. Ist die Ziffer ungerade, zähle fünf dazu. Zähle die Hälfte des Nachbarn ohne Rest dazu. Zähle den Übertrag dazu.</translation>
    </message>
    <message>
        <source>Last step: take half of the neighbor, dropping the fraction, subtract one and add the carried tens.</source>
        <translation>Letzter Schritt: Nimm die Hälfte des Nachbarn ohne Rest, ziehe eins ab und zähle den Übertrag dazu.</translation>
    </message>
    <message>
        <source>Each step, from the right: start with five if the digit is odd, with zero if it is even. Add half of the neighbor, dropping the fraction.</source>
        <translation>Jeder Schritt, von rechts: Fang mit fünf an, wenn die Ziffer ungerade ist, mit null, wenn sie gerade ist. Zähle die Hälfte des Nachbarn ohne Rest dazu.</translation>
    </message>
    <message>
        <source>Last step: write half of the neighbor, dropping the fraction.</source>
        <translation>Letzter Schritt: Schreib die Hälfte des Nachbarn ohne Rest hin.</translation>
    </message>
    <message>
        <source>The neighbor is the digit on the right. There are never carried tens.</source>
        <translation>Der Nachbar ist die Ziffer rechts daneben. Es gibt nie einen Übertrag.</translation>
    </message>
    <message>
        <source>Each step, from the right: take the digit. If it is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Jeder Schritt, von rechts: Nimm die Ziffer. Ist sie ungerade, zähle fünf dazu. Zähle die Hälfte des Nachbarn ohne Rest dazu. Zähle den Übertrag dazu.</translation>
    </message>
    <message>
        <source>Last step: take half of the neighbor, dropping the fraction, and add the carried tens.</source>
        <translation>Letzter Schritt: Nimm die Hälfte des Nachbarn ohne Rest und zähle den Übertrag dazu.</translation>
    </message>
    <message>
        <source>Each step, from the right: double the digit. If it is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Jeder Schritt, von rechts: Verdopple die Ziffer. Ist sie ungerade, zähle fünf dazu. Zähle die Hälfte des Nachbarn ohne Rest dazu. Zähle den Übertrag dazu.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten and double.</source>
        <translation>Erster Schritt: Rechne zehn minus die Ziffer und verdopple.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine and double. Add the whole neighbor and the carried tens.</source>
        <translation>Mittlere Schritte: Rechne neun minus die Ziffer und verdopple. Zähle den ganzen Nachbarn und den Übertrag dazu.</translation>
    </message>
    <message>
        <source>Last step: take the neighbor, subtract two and add the carried tens.</source>
        <translation>Letzter Schritt: Nimm den Nachbarn, ziehe zwei ab und zähle den Übertrag dazu.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten.</source>
        <translation>Erster Schritt: Rechne zehn minus die Ziffer.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine. Add the whole neighbor and the carried tens.</source>
        <translation>Mittlere Schritte: Rechne neun minus die Ziffer. Zähle den ganzen Nachbarn und den Übertrag dazu.</translation>
    </message>
    <message>
        <source>Last step: take the neighbor, subtract one and add the carried tens.</source>
        <translation>Letzter Schritt: Nimm den Nachbarn, ziehe eins ab und zähle den Übertrag dazu.</translation>
    </message>
    <message>
        <source>Add five only when the digit is odd.</source>
        <translation>Zähle fünf nur dazu, wenn die Ziffer ungerade ist.</translation>
    </message>
    <message>
        <source>Remember to subtract in the last step.</source>
        <translation>Denk daran, im letzten Schritt abzuziehen.</translation>
    </message>
    <message>
        <source>Work the step out; the neighbor is only part of it.</source>
        <translation>Rechne den Schritt ganz aus; der Nachbar ist nur ein Teil davon.</translation>
    </message>
    <message>
        <source>%1 is odd. Write five.</source>
        <translation>%1 ist ungerade. Schreib fünf hin.</translation>
    </message>
    <message>
        <source>take five because %1 is odd</source>
        <translation>nimm fünf, weil %1 ungerade ist</translation>
    </message>
    <message>
        <source>write half of %1 dropping the fraction</source>
        <translation>schreib die Hälfte von %1 ohne Rest hin</translation>
    </message>
    <message>
        <source>write half of %1</source>
        <translation>schreib die Hälfte von %1 hin</translation>
    </message>
    <message>
        <source>take half of %1 dropping the fraction</source>
        <translation>nimm die Hälfte von %1 ohne Rest</translation>
    </message>
    <message>
        <source>take half of %1</source>
        <translation>nimm die Hälfte von %1</translation>
    </message>
    <message>
        <source>write the neighbor %1</source>
        <translation>schreib den Nachbarn %1 hin</translation>
    </message>
    <message>
        <source>take the neighbor %1</source>
        <translation>nimm den Nachbarn %1</translation>
    </message>
    <message>
        <source>write the carried ten 1</source>
        <translation>schreib den Übertrag 1 hin</translation>
    </message>
    <message>
        <source>write the carried tens %1</source>
        <translation>schreib den Übertrag %1 hin</translation>
    </message>
    <message>
        <source>The number is %1.</source>
        <translation>Die Ziffer ist %1.</translation>
    </message>
    <message>
        <source>%1 is odd: five.</source>
        <translation>%1 ist ungerade: fünf.</translation>
    </message>
    <message>
        <source>%1 is even: no five.</source>
        <translation>%1 ist gerade: keine Fünf.</translation>
    </message>
    <message>
        <source>The carried ten is 1.</source>
        <translation>Der Übertrag ist 1.</translation>
    </message>
    <message>
        <source>The carried tens are %1.</source>
        <translation>Der Übertrag ist %1.</translation>
    </message>
    <message>
        <source>Which digit do you write?</source>
        <translation>Welche Ziffer schreibst du hin?</translation>
    </message>
    <message>
        <source>Forgot the carried ten</source>
        <translation>Übertrag vergessen</translation>
    </message>
    <message>
        <source>Forgot to add five for an odd digit</source>
        <translation>Bei ungerader Ziffer fünf nicht dazugezählt</translation>
    </message>
    <message>
        <source>Took the whole neighbor, not half of it</source>
        <translation>Den ganzen Nachbarn statt der Hälfte genommen</translation>
    </message>
    <message>
        <source>Kept the fraction when halving</source>
        <translation>Beim Halbieren den Rest nicht weggelassen</translation>
    </message>
    <message>
        <source>Subtracted from ten where nine was due</source>
        <translation>Von zehn statt von neun abgezogen</translation>
    </message>
    <message>
        <source>Subtracted from nine where ten was due</source>
        <translation>Von neun statt von zehn abgezogen</translation>
    </message>
    <message>
        <source>Wrote more than the last digit of the result</source>
        <translation>Mehr als die letzte Ziffer des Ergebnisses geschrieben</translation>
    </message>
    <message>
        <source>Added five for an even digit</source>
        <translation>Bei gerader Ziffer fünf dazugezählt</translation>
    </message>
    <message>
        <source>Forgot to subtract in the last step</source>
        <translation>Im letzten Schritt das Abziehen vergessen</translation>
    </message>
    <message>
        <source>Wrote the neighbor instead of working the step</source>
        <translation>Den Nachbarn geschrieben statt den Schritt zu rechnen</translation>
    </message>
</context>
<context>
    <name>workpage</name>
    <message>
        <source>units</source>
        <translation>Einer</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>Zehner</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>Hunderter</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>Tausender</translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation>Zehntausender</translation>
    </message>
    <message>
        <source>place %1</source>
        <translation>Stelle %1</translation>
    </message>
</context>
<context>
    <name>workpage::WorkPageView</name>
    <message>
        <source>Carried tens from the %1 digit</source>
        <translation>Übertrag von der %1-Ziffer</translation>
    </message>
    <message>
        <source>Whole answer</source>
        <translation>Ganze Lösung</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Marker on the %1 digit, %2</source>
        <translation>Markierung auf der %1-Ziffer, %2</translation>
    </message>
    <message>
        <source>Not right, try again</source>
        <translation>Nicht richtig, versuche es noch einmal</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Rings the multiplicand digit being worked on</source>
        <translation>Kreist die Ziffer der Zahl ein, an der du gerade rechnest</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Malzahl</translation>
    </message>
    <message>
        <source>Multiplicand, %1 digit</source>
        <translation>Zahl, %1-Ziffer</translation>
    </message>
    <message>
        <source>The tens this step carries to the next digit on the left</source>
        <translation>Die Zehner, die dieser Schritt zur nächsten Ziffer links hinüberträgt</translation>
    </message>
    <message>
        <source>Product, %1 digit</source>
        <translation>Ergebnis, %1-Ziffer</translation>
    </message>
    <message>
        <source>Shown while Help, Show Answer is checked</source>
        <translation>Zu sehen, solange Hilfe, Lösung zeigen angehakt ist</translation>
    </message>
    <message>
        <source>Advice and rule</source>
        <translation>Tipp und Regel</translation>
    </message>
    <message>
        <source>Step by step advice</source>
        <translation>Tipp für jeden Schritt</translation>
    </message>
    <message>
        <source>What to do for the product digit being written</source>
        <translation>Was du für die Ergebnisziffer tun musst, die du gerade schreibst</translation>
    </message>
    <message>
        <source>Divider between advice and rule</source>
        <translation>Trennlinie zwischen Tipp und Regel</translation>
    </message>
    <message>
        <source>Complete algorithm</source>
        <translation>Die ganze Regel</translation>
    </message>
    <message>
        <source>The whole rule for the multiplier</source>
        <translation>Die ganze Regel für die Malzahl</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <comment>label above the cells</comment>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <comment>label above the cell</comment>
        <translation>Malzahl</translation>
    </message>
    <message>
        <source>Product</source>
        <comment>label above the cells</comment>
        <translation>Produkt</translation>
    </message>
</context>
<context>
    <name>worksheet</name>
    <message>
        <source>Choose at least one multiplier.</source>
        <translation>Wähle mindestens eine Malzahl.</translation>
    </message>
    <message>
        <source>A multiplier must be a digit from 0 to 9, not %1.</source>
        <translation>Eine Malzahl muss eine Ziffer von 0 bis 9 sein, nicht %1.</translation>
    </message>
    <message>
        <source>The number of digits must lie between 1 and 4.</source>
        <translation>Die Anzahl der Ziffern muss zwischen 1 und 4 liegen.</translation>
    </message>
    <message>
        <source>The number of problems must be from 1 to %1, not %2.</source>
        <translation>Die Anzahl der Aufgaben muss von 1 bis %1 gehen, nicht %2.</translation>
    </message>
    <message>
        <source>These multipliers and digits allow only %1 different problems, not %2.</source>
        <translation>Mit diesen Malzahlen und Ziffern gibt es nur %1 verschiedene Aufgaben, nicht %2.</translation>
    </message>
</context>
<context>
    <name>worksheet::WorksheetDialog</name>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Multipliers</source>
        <translation>Malzahlen</translation>
    </message>
    <message>
        <source>Multiplier %1</source>
        <translation>Malzahl %1</translation>
    </message>
    <message>
        <source>The current &amp;lesson&apos;s</source>
        <translation>Die der aktuellen &amp;Lektion</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>With the answer &amp;key</source>
        <translation>Mit den &amp;Lösungen</translation>
    </message>
    <message>
        <source>Multiplicand &amp;digits:</source>
        <translation>&amp;Ziffern der Zahl:</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Aufgaben:</translation>
    </message>
    <message>
        <source>Fewest multiplicand digits</source>
        <translation>Kleinste Anzahl Ziffern der Zahl</translation>
    </message>
    <message>
        <source>Most multiplicand digits</source>
        <translation>Größte Anzahl Ziffern der Zahl</translation>
    </message>
    <message>
        <source>Number of problems</source>
        <translation>Anzahl der Aufgaben</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Vorschau...</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>Als PDF &amp;speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save Worksheet</source>
        <translation>Arbeitsblatt speichern</translation>
    </message>
    <message>
        <source>worksheet.pdf</source>
        <translation>arbeitsblatt.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;New Problems</source>
        <translation>&amp;Neue Aufgaben</translation>
    </message>
</context>
</TS>
