<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>QObject</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication: %1</source>
        <translation>Mnożenie Zembrisk: %1</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>karta pracy</translation>
    </message>
    <message>
        <source>Name: %1   Date: %2</source>
        <translation>Imię: %1   Data: %2</translation>
    </message>
    <message>
        <source>rule cards</source>
        <translation>karty reguł</translation>
    </message>
    <message>
        <source>answer key</source>
        <translation>odpowiedzi</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication worksheet</source>
        <translation>Karta pracy Mnożenia Zembrisk</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>none yet</source>
        <translation>jeszcze nic</translation>
    </message>
    <message>
        <source>%L1 min</source>
        <translation>%L1 min</translation>
    </message>
    <message>
        <source>%L1 h %2 min</source>
        <translation>%L1 godz. %2 min</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication: report for %1 — %2</source>
        <translation>Mnożenie Zembrisk: raport ucznia %1 — %2</translation>
    </message>
    <message>
        <source>First step</source>
        <translation>Pierwszy krok</translation>
    </message>
    <message>
        <source>Middle steps</source>
        <translation>Środkowe kroki</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>Ostatni krok</translation>
    </message>
    <message>
        <source>One-digit product</source>
        <translation>Iloczyn jednocyfrowy</translation>
    </message>
    <message>
        <source>x %1</source>
        <translation>x %1</translation>
    </message>
    <message>
        <source>Nothing written yet.</source>
        <translation>Jeszcze nic nie napisano.</translation>
    </message>
    <message>
        <source>Problems: %L1, solved: %L2. Time spent: %3.</source>
        <translation>Działania: %L1, rozwiązane: %L2. Czas pracy: %3.</translation>
    </message>
    <message>
        <source>Lessons done: %1. Passed: %2.</source>
        <translation>Zrobione lekcje: %1. Zaliczone: %2.</translation>
    </message>
    <message>
        <source>Steps learned: %1 of %2.</source>
        <translation>Opanowane kroki: %1 z %2.</translation>
    </message>
    <message>
        <source>Mastery map: how often the first digit written was right</source>
        <translation>Mapa postępów: jak często pierwsza napisana cyfra była dobra</translation>
    </message>
    <message>
        <source>First digits right, by day</source>
        <translation>Dobre pierwsze cyfry, dzień po dniu</translation>
    </message>
    <message>
        <source>Slips found most often</source>
        <translation>Najczęstsze potknięcia</translation>
    </message>
    <message>
        <source>No slip found so far.</source>
        <translation>Na razie nie znaleziono żadnego potknięcia.</translation>
    </message>
    <message>
        <source>%L1 × %2</source>
        <translation>%L1 × %2</translation>
    </message>
    <message>
        <source>Work from the teacher</source>
        <translation>Zadania od nauczyciela</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Do zrobienia:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Done:</source>
        <translation>Zrobione:</translation>
    </message>
    <message>
        <source>class %1</source>
        <translation>klasa %1</translation>
    </message>
    <message>
        <source>Pupils: %L1. Problems: %L2, solved: %L3.</source>
        <translation>Uczniowie: %L1. Działania: %L2, rozwiązane: %L3.</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Uczniowie</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Ostatnio widziany</translation>
    </message>
    <message>
        <source>Lessons done</source>
        <translation>Zrobione lekcje</translation>
    </message>
    <message>
        <source>First digits right</source>
        <translation>Dobre pierwsze cyfry</translation>
    </message>
    <message>
        <source>Slip most often</source>
        <translation>Najczęstsze potknięcie</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nigdy</translation>
    </message>
    <message>
        <source>Mastery map of the class</source>
        <translation>Mapa postępów klasy</translation>
    </message>
    <message>
        <source>There is no pupil called %1.</source>
        <translation>Nie ma ucznia o imieniu %1.</translation>
    </message>
    <message>
        <source>%1 (not done: %2)</source>
        <translation>%1 (nie zrobili: %2)</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication report for %1</source>
        <translation>Raport Mnożenia Zembrisk: %1</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication report for class %1</source>
        <translation>Raport Mnożenia Zembrisk dla klasy %1</translation>
    </message>
</context>
<context>
    <name>TfAbout</name>
    <message>
        <source>About Zembrisk Math</source>
        <translation>O programie Rachunki Zembrisk</translation>
    </message>
    <message>
        <source>Zembrisk Math</source>
        <translation>Rachunki Zembrisk</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Otwiera %1 w przeglądarce internetowej</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Przyciski</translation>
    </message>
</context>
<context>
    <name>TfCorrect</name>
    <message>
        <source>Correct!</source>
        <translation>Dobrze!</translation>
    </message>
    <message>
        <source>Well done picture</source>
        <translation>Obrazek: brawo</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Przyciski</translation>
    </message>
</context>
<context>
    <name>TfMain</name>
    <message>
        <source>Zembrisk Multiplication</source>
        <translation>Mnożenie Zembrisk</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>Story page</source>
        <translation>Strona z historią</translation>
    </message>
    <message>
        <source>Work page</source>
        <translation>Strona pracy</translation>
    </message>
    <message>
        <source>Multi-digit page</source>
        <translation>Strona wielocyfrowa</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Pasek menu</translation>
    </message>
    <message>
        <source>&amp;Story Page</source>
        <translation>&amp;Strona z historią</translation>
    </message>
    <message>
        <source>&amp;Work Page</source>
        <translation>Strona &amp;pracy</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;Show Answer</source>
        <translation>&amp;Pokaż odpowiedź</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>Ć&amp;wiczenia</translation>
    </message>
    <message>
        <source>&amp;Next Problem</source>
        <translation>&amp;Następne działanie</translation>
    </message>
    <message>
        <source>&amp;Lessons...</source>
        <translation>&amp;Lekcje...</translation>
    </message>
    <message>
        <source>&amp;Explain Steps</source>
        <translation>&amp;Wyjaśnij kroki</translation>
    </message>
    <message>
        <source>P&amp;upil...</source>
        <translation>&amp;Uczeń...</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>Wyl&amp;oguj</translation>
    </message>
    <message>
        <source>P&amp;rogress...</source>
        <translation>&amp;Postępy...</translation>
    </message>
    <message>
        <source>&amp;Class...</source>
        <translation>&amp;Klasa...</translation>
    </message>
    <message>
        <source>&amp;Worksheet...</source>
        <translation>Karta p&amp;racy...</translation>
    </message>
    <message>
        <source>P&amp;upil: %1...</source>
        <translation>&amp;Uczeń: %1...</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>Czytaj na &amp;głos</translation>
    </message>
    <message>
        <source>Read A&amp;gain</source>
        <translation>Czytaj &amp;jeszcze raz</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>Pow&amp;iększenie</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>P&amp;owiększ</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>&amp;Tutor&apos;s Language</source>
        <translation>Ję&amp;zyk programu</translation>
    </message>
    <message>
        <source>&amp;Same as the Computer</source>
        <translation>&amp;Jak w komputerze</translation>
    </message>
    <message>
        <source>The tutor will follow the computer&apos;s language when it starts again.</source>
        <translation>Program będzie używał języka komputera po ponownym uruchomieniu.</translation>
    </message>
    <message>
        <source>The tutor will speak %1 when it starts again.</source>
        <translation>Program będzie mówił w języku %1 po ponownym uruchomieniu.</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Baner</translation>
    </message>
    <message>
        <source>A pencil writing a product</source>
        <translation>Ołówek piszący iloczyn</translation>
    </message>
    <message>
        <source>A worked multiplication on coloured tiles</source>
        <translation>Mnożenie rozpisane na kolorowych płytkach</translation>
    </message>
    <message>
        <source>The maker</source>
        <translation>Twórca</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Otwiera %1 w przeglądarce internetowej</translation>
    </message>
    <message>
        <source>The story</source>
        <translation>Historia</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>A tutor for rapid multiplication by a one-digit number.</source>
        <translation>Program do ćwiczenia szybkiego mnożenia przez liczbę jednocyfrową.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Wyświetla pomoc o opcjach wiersza poleceń.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Wyświetla informacje o wersji.</translation>
    </message>
    <message>
        <source>Makes the practice problems reproducible: the same seed poses the same problems.</source>
        <translation>Sprawia, że działania do ćwiczeń się powtarzają: to samo ziarno daje te same działania.</translation>
    </message>
    <message>
        <source>Starts lesson N (1 to %1) on the work page.</source>
        <translation>Rozpoczyna lekcję N (od 1 do %1) na stronie pracy.</translation>
    </message>
    <message>
        <source>Writes a worksheet to the PDF file FILE and ends; no window opens.</source>
        <translation>Zapisuje kartę pracy do pliku PDF FILE i kończy; żadne okno się nie otwiera.</translation>
    </message>
    <message>
        <source>The worksheet&apos;s multipliers, such as 7,8 or 2-9 (default 2-9).</source>
        <translation>Mnożniki karty pracy, na przykład 7,8 albo 2-9 (domyślnie 2-9).</translation>
    </message>
    <message>
        <source>The number of multiplicand digits, such as 3 or 2-4 (default 1-4).</source>
        <translation>Liczba cyfr mnożonej liczby, na przykład 3 albo 2-4 (domyślnie 1-4).</translation>
    </message>
    <message>
        <source>The number of problems, 1 to %1 (default %2).</source>
        <translation>Liczba działań, od 1 do %1 (domyślnie %2).</translation>
    </message>
    <message>
        <source>Leaves the answer key out of the worksheet.</source>
        <translation>Pomija odpowiedzi na karcie pracy.</translation>
    </message>
    <message>
        <source>Chooses the pupil NAME, adding them when new: their work is recorded.</source>
        <translation>Wybiera ucznia NAME, dodając go, jeśli jest nowy: jego praca jest zapisywana.</translation>
    </message>
    <message>
        <source>Keeps the records in the SQLite file FILE instead of the user&apos;s data folder, or sends them to the class server postgresql://USER@HOST:PORT/DATABASE.</source>
        <translation>Przechowuje wyniki w pliku SQLite FILE zamiast w folderze danych użytkownika albo wysyła je na serwer klasy postgresql://USER@HOST:PORT/DATABASE.</translation>
    </message>
    <message>
        <source>Writes every digit recorded for the pupil (--pupil) to the CSV file FILE and ends; no window opens.</source>
        <translation>Zapisuje każdą cyfrę zapisaną dla ucznia (--pupil) do pliku CSV FILE i kończy; żadne okno się nie otwiera.</translation>
    </message>
    <message>
        <source>Writes one row per problem recorded for the pupil (--pupil), or for the class (--class), to the CSV file FILE and ends; no window opens.</source>
        <translation>Zapisuje jeden wiersz na każde działanie zapisane dla ucznia (--pupil) albo klasy (--class) do pliku CSV FILE i kończy; żadne okno się nie otwiera.</translation>
    </message>
    <message>
        <source>Writes everything kept about the pupil (--pupil), one CSV file per table, into the new or empty folder FOLDER and ends; of a class&apos;s pupil with --class and --class-name.</source>
        <translation>Zapisuje wszystko, co jest przechowywane o uczniu (--pupil), po jednym pliku CSV na tabelę, w nowym lub pustym folderze FOLDER i kończy; ucznia klasy z --class i --class-name.</translation>
    </message>
    <message>
        <source>Writes the report of the pupil (--pupil), or of the class (--class), to the PDF file FILE and ends; no window opens.</source>
        <translation>Zapisuje raport ucznia (--pupil) albo klasy (--class) do pliku PDF FILE i kończy; żadne okno się nie otwiera.</translation>
    </message>
    <message>
        <source>Opens the teacher&apos;s view of the class whose records are on the server ADDRESS (postgresql://USER@HOST:PORT/DATABASE) instead of the tutor.</source>
        <translation>Otwiera widok nauczyciela klasy, której wyniki są na serwerze ADDRESS (postgresql://USER@HOST:PORT/DATABASE), zamiast programu do ćwiczeń.</translation>
    </message>
    <message>
        <source>The class NAME of the school whose records are on the class server (--class, or --database with --pupil); a teacher&apos;s new class is made.</source>
        <translation>Klasa NAME szkoły, której wyniki są na serwerze klasy (--class albo --database z --pupil); nowa klasa nauczyciela zostaje utworzona.</translation>
    </message>
    <message>
        <source>Adds the pupil NAME to the class (--class with --class-name) and prints the code they sign in with, and ends.</source>
        <translation>Dodaje ucznia NAME do klasy (--class z --class-name), wypisuje kod, którym się loguje, i kończy.</translation>
    </message>
    <message>
        <source>Makes the school&apos;s records on the server ADDRESS, or brings them up to date (a class&apos;s records among them), as the school&apos;s administrator, and ends.</source>
        <translation>Tworzy dane szkoły na serwerze ADDRESS albo je aktualizuje (w tym dane klasy) jako administrator szkoły i kończy.</translation>
    </message>
    <message>
        <source>Shows the program in the language CODE, such as de, es, fr or en, instead of the system&apos;s language.</source>
        <translation>Pokazuje program w języku CODE, na przykład de, es, fr, pl albo en, zamiast języka systemu.</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licencja GPLv3+: GNU GPL w wersji 3 lub późniejszej &lt;https://gnu.org/licenses/gpl.html&gt;.
To jest wolne oprogramowanie: możesz je zmieniać i rozpowszechniać.
Nie ma ŻADNEJ GWARANCJI w granicach dozwolonych przez prawo.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <translation>Ziarno musi być liczbą całkowitą od 0 do 4294967295, a nie „%1”.</translation>
    </message>
    <message>
        <source>The lesson must be a number from 1 to %1, not &apos;%2&apos;.</source>
        <translation>Lekcja musi być liczbą od 1 do %1, a nie „%2”.</translation>
    </message>
    <message>
        <source>A multiplier must be a digit from 0 to 9, not &apos;%1&apos;.</source>
        <translation>Mnożnik musi być cyfrą od 0 do 9, a nie „%1”.</translation>
    </message>
    <message>
        <source>The digits must be a range within 1 to 4, such as 2-4, not &apos;%1&apos;.</source>
        <translation>Cyfry muszą być zakresem od 1 do 4, na przykład 2-4, a nie „%1”.</translation>
    </message>
    <message>
        <source>The number of problems must be from 1 to %1, not &apos;%2&apos;.</source>
        <translation>Liczba działań musi wynosić od 1 do %1, a nie „%2”.</translation>
    </message>
    <message>
        <source>The PDF file must be named, as in --worksheet sheet.pdf.</source>
        <translation>Trzeba podać nazwę pliku PDF, jak w --worksheet karta.pdf.</translation>
    </message>
    <message>
        <source>The records file must be named, as in --database records.sqlite.</source>
        <translation>Trzeba podać nazwę pliku z wynikami, jak w --database wyniki.sqlite.</translation>
    </message>
    <message>
        <source>The CSV file must be named, as in --export-csv records.csv.</source>
        <translation>Trzeba podać nazwę pliku CSV, jak w --export-csv wyniki.csv.</translation>
    </message>
    <message>
        <source>--export-csv needs the pupil whose records it writes: --pupil NAME.</source>
        <translation>--export-csv potrzebuje ucznia, którego wyniki zapisuje: --pupil NAME.</translation>
    </message>
    <message>
        <source>--export-csv and --worksheet cannot be given together.</source>
        <translation>--export-csv i --worksheet nie mogą być podane razem.</translation>
    </message>
    <message>
        <source>The folder must be named, as in --export-pupil ada-records.</source>
        <translation>Trzeba podać nazwę folderu, jak w --export-pupil wyniki-ady.</translation>
    </message>
    <message>
        <source>--export-pupil needs the pupil whose records it writes: --pupil NAME.</source>
        <translation>--export-pupil potrzebuje ucznia, którego wyniki zapisuje: --pupil NAME.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be given together.</source>
        <translation>--%1 i --%2 nie mogą być podane razem.</translation>
    </message>
    <message>
        <source>The file must be named, as in --%1 %2.</source>
        <translation>Trzeba podać nazwę pliku, jak w --%1 %2.</translation>
    </message>
    <message>
        <source>--%1 needs the pupil (--pupil NAME) or the class (--class ADDRESS).</source>
        <translation>--%1 potrzebuje ucznia (--pupil NAME) albo klasy (--class ADDRESS).</translation>
    </message>
    <message>
        <source>--add-pupil adds a pupil to a class: --class ADDRESS --class-name NAME.</source>
        <translation>--add-pupil dodaje ucznia do klasy: --class ADDRESS --class-name NAME.</translation>
    </message>
    <message>
        <source>--class opens the class alone; it cannot be given with --%1.</source>
        <translation>--class otwiera tylko klasę; nie można go podać z --%1.</translation>
    </message>
    <message>
        <source>--class-name names a class of the class server given with --class or --database.</source>
        <translation>--class-name wskazuje klasę na serwerze klasy podanym przez --class albo --database.</translation>
    </message>
    <message>
        <source>--set-up-school sets up the school alone; it cannot be given with --%1.</source>
        <translation>--set-up-school przygotowuje tylko szkołę; nie można go podać z --%1.</translation>
    </message>
    <message>
        <source>The language must be a code such as de or en, not &apos;%1&apos;.</source>
        <translation>Język musi być kodem, na przykład de albo en, a nie „%1”.</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>no file was named</source>
        <translation>nie podano żadnego pliku</translation>
    </message>
    <message>
        <source>it is a database or a file kept beside one, and it is left as it is</source>
        <translation>to baza danych albo plik trzymany obok niej i zostaje bez zmian</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>to dowiązanie, które do niczego nie prowadzi</translation>
    </message>
    <message>
        <source>it is not an ordinary file, and it is left as it is</source>
        <translation>to nie jest zwykły plik i zostaje bez zmian</translation>
    </message>
    <message>
        <source>No printer is set up on this computer. Save as PDF instead.</source>
        <translation>Na tym komputerze nie ustawiono żadnej drukarki. Zapisz zamiast tego jako PDF.</translation>
    </message>
</context>
<context>
    <name>maker</name>
    <message>
        <source>Small steps, quick minds: arithmetic that sticks.</source>
        <translation>Małe kroki, bystre głowy: rachunki, które zostają w pamięci.</translation>
    </message>
    <message>
        <source>Write to us at hello@example.org</source>
        <translation>Napisz do nas: hello@example.org</translation>
    </message>
    <message>
        <source>Version %1 by %2</source>
        <translation>Wersja %1, autor: %2</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the pages could not be drawn.</source>
        <translation>Nie można zapisać %1: nie udało się narysować stron.</translation>
    </message>
    <message>
        <source>Your school has set this on this computer.</source>
        <translation>Twoja szkoła ustawiła to na tym komputerze.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>this language&apos;s name, in itself</comment>
        <translation>Polski</translation>
    </message>
</context>
<context>
    <name>platform::HelpViewer</name>
    <message>
        <source>Zembrisk Help</source>
        <translation>Pomoc Zembrisk</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be opened.</source>
        <translation>Nie udało się otworzyć pliku pomocy „%1”.</translation>
    </message>
    <message>
        <source>It leads outside the help folder.</source>
        <translation>Prowadzi poza folder pomocy.</translation>
    </message>
    <message>
        <source>It should be installed beside the program or in its data folder.</source>
        <translation>Powinien być zainstalowany obok programu albo w jego folderze danych.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>It is larger than %1 KB.</source>
        <translation>Jest większy niż %1 KB.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be shown.</source>
        <translation>Nie udało się pokazać pliku pomocy „%1”.</translation>
    </message>
    <message>
        <source>Its parts are nested more deeply than this viewer allows.</source>
        <translation>Jego części są zagnieżdżone głębiej, niż pozwala ta przeglądarka.</translation>
    </message>
    <message>
        <source>Its pictures together are larger than this viewer allows.</source>
        <translation>Jego obrazki są razem większe, niż pozwala ta przeglądarka.</translation>
    </message>
</context>
<context>
    <name>practice</name>
    <message>
        <source>From your teacher: %1</source>
        <translation>Od twojego nauczyciela: %1</translation>
    </message>
    <message>
        <source>%1, for the whole class</source>
        <translation>%1, dla całej klasy</translation>
    </message>
    <message>
        <source>%1, for %2</source>
        <translation>%1, dla: %2</translation>
    </message>
    <message>
        <source>worked %L1 of %L2</source>
        <translation>zrobione %L1 z %L2</translation>
    </message>
    <message>
        <source>Lesson %1</source>
        <translation>Lekcja %1</translation>
    </message>
    <message>
        <source>Your weak steps</source>
        <translation>Twoje słabe kroki</translation>
    </message>
    <message numerus="yes">
        <source>%Ln problem(s) times %1</source>
        <translation>
            <numerusform>%Ln działanie razy %1</numerusform>
            <numerusform>%Ln działania razy %1</numerusform>
            <numerusform>%Ln działań razy %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, termin: %2</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <extracomment>How a due day is written: QDate format, &quot;Friday 18 December&quot;.</extracomment>
        <translation>dddd, d MMMM</translation>
    </message>
    <message>
        <source>Not quite. Look at the rule again.</source>
        <translation>Jeszcze nie całkiem. Popatrz jeszcze raz na regułę.</translation>
    </message>
    <message>
        <source>Not quite. Check each step again.</source>
        <translation>Jeszcze nie całkiem. Sprawdź jeszcze raz każdy krok.</translation>
    </message>
    <message>
        <source>Zero and one</source>
        <translation>Zero i jeden</translation>
    </message>
    <message>
        <source>Two: double each digit</source>
        <translation>Dwa: podwój każdą cyfrę</translation>
    </message>
    <message>
        <source>Five: odd or even</source>
        <translation>Pięć: nieparzysta czy parzysta</translation>
    </message>
    <message>
        <source>Six: the number and half the neighbor</source>
        <translation>Sześć: cyfra i połowa sąsiada</translation>
    </message>
    <message>
        <source>Seven: double it and half the neighbor</source>
        <translation>Siedem: podwój i połowa sąsiada</translation>
    </message>
    <message>
        <source>Nine: from ten, then from nine</source>
        <translation>Dziewięć: od dziesięciu, potem od dziewięciu</translation>
    </message>
    <message>
        <source>Eight: from nine and double</source>
        <translation>Osiem: od dziewięciu i podwój</translation>
    </message>
    <message>
        <source>Four: from nine and half the neighbor</source>
        <translation>Cztery: od dziewięciu i połowa sąsiada</translation>
    </message>
    <message>
        <source>Three: the longest rule</source>
        <translation>Trzy: najdłuższa reguła</translation>
    </message>
    <message>
        <source>Zeros inside the number</source>
        <translation>Zera w środku liczby</translation>
    </message>
    <message>
        <source>Carrying two tens</source>
        <translation>Przenoszenie dwóch dziesiątek</translation>
    </message>
    <message>
        <source>Mixed review</source>
        <translation>Powtórka mieszana</translation>
    </message>
</context>
<context>
    <name>practice::ExplainWindow</name>
    <message>
        <source>Explain Steps</source>
        <translation>Wyjaśnij kroki</translation>
    </message>
    <message>
        <source>Explanation of the step</source>
        <translation>Wyjaśnienie kroku</translation>
    </message>
</context>
<context>
    <name>practice::LessonsDialog</name>
    <message>
        <source>Lessons</source>
        <translation>Lekcje</translation>
    </message>
    <message>
        <source>Your weak steps</source>
        <translation>Twoje słabe kroki</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source> (done, passed)</source>
        <translation> (zrobiona, zaliczona)</translation>
    </message>
    <message>
        <source> (done)</source>
        <translation> (zrobiona)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Zacznij</translation>
    </message>
    <message>
        <source>Choose a lesson: eight problems, the easy rules first.</source>
        <translation>Wybierz lekcję: osiem działań, najpierw łatwe reguły.</translation>
    </message>
</context>
<context>
    <name>practice::PracticeSession</name>
    <message>
        <source>Explain Steps</source>
        <translation>Wyjaśnij kroki</translation>
    </message>
    <message>
        <source>Explain Steps - From your teacher, problem %1 of %2</source>
        <translation>Wyjaśnij kroki - Od twojego nauczyciela, działanie %1 z %2</translation>
    </message>
    <message>
        <source>Explain Steps - Your weak steps, problem %1 of %2</source>
        <translation>Wyjaśnij kroki - Twoje słabe kroki, działanie %1 z %2</translation>
    </message>
    <message>
        <source>Explain Steps - Lesson %1, problem %2 of %3</source>
        <translation>Wyjaśnij kroki - Lekcja %1, działanie %2 z %3</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Spróbuj jeszcze raz</translation>
    </message>
    <message>
        <source>&amp;Next Lesson</source>
        <translation>&amp;Następna lekcja</translation>
    </message>
    <message>
        <source>Your teacher&apos;s work is done.</source>
        <translation>Zadanie od twojego nauczyciela jest zrobione.</translation>
    </message>
    <message>
        <source>Your teacher&apos;s work is not done yet.</source>
        <translation>Zadanie od twojego nauczyciela nie jest jeszcze zrobione.</translation>
    </message>
    <message>
        <source>Your weak steps are done.</source>
        <translation>Twoje słabe kroki są zrobione.</translation>
    </message>
    <message>
        <source>Your weak steps are not done yet.</source>
        <translation>Twoje słabe kroki nie są jeszcze zrobione.</translation>
    </message>
    <message>
        <source>Lesson %1, %2, is done.</source>
        <translation>Lekcja %1, %2, jest zrobiona.</translation>
    </message>
    <message>
        <source>Lesson %1, %2, is not done yet.</source>
        <translation>Lekcja %1, %2, nie jest jeszcze zrobiona.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln problem(s) skipped.</source>
        <translation>
            <numerusform>Pominięto %Ln działanie.</numerusform>
            <numerusform>Pominięto %Ln działania.</numerusform>
            <numerusform>Pominięto %Ln działań.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Right the first time: %L1 of %Ln problem(s).</source>
        <translation>
            <numerusform>Dobrze za pierwszym razem: %L1 z %Ln działania.</numerusform>
            <numerusform>Dobrze za pierwszym razem: %L1 z %Ln działań.</numerusform>
            <numerusform>Dobrze za pierwszym razem: %L1 z %Ln działań.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong digits: %L1.</source>
        <translation>Złe cyfry: %L1.</translation>
    </message>
    <message numerus="yes">
        <source>Show Answer used: %L1 of %Ln problem(s).</source>
        <translation>
            <numerusform>Użyto Pokaż odpowiedź: %L1 z %Ln działania.</numerusform>
            <numerusform>Użyto Pokaż odpowiedź: %L1 z %Ln działań.</numerusform>
            <numerusform>Użyto Pokaż odpowiedź: %L1 z %Ln działań.</numerusform>
        </translation>
    </message>
    <message>
        <source>To finish, work every problem: type its product.</source>
        <translation>Żeby skończyć, rozwiąż każde działanie: wpisz jego wynik.</translation>
    </message>
    <message numerus="yes">
        <source>To pass, solve %L1 of the %Ln problem(s) with no wrong digit and without Show Answer.</source>
        <translation>
            <numerusform>Żeby zaliczyć, rozwiąż %L1 z %Ln działania bez złej cyfry i bez Pokaż odpowiedź.</numerusform>
            <numerusform>Żeby zaliczyć, rozwiąż %L1 z %Ln działań bez złej cyfry i bez Pokaż odpowiedź.</numerusform>
            <numerusform>Żeby zaliczyć, rozwiąż %L1 z %Ln działań bez złej cyfry i bez Pokaż odpowiedź.</numerusform>
        </translation>
    </message>
    <message>
        <source>That was the last lesson: well done!</source>
        <translation>To była ostatnia lekcja: brawo!</translation>
    </message>
    <message>
        <source>Passed: well done!</source>
        <translation>Zaliczone: brawo!</translation>
    </message>
    <message>
        <source>Next: lesson %1, %2.</source>
        <translation>Następna: lekcja %1, %2.</translation>
    </message>
    <message>
        <source>Only digits go here.</source>
        <translation>Tutaj wpisuje się tylko cyfry.</translation>
    </message>
    <message>
        <source>%1 x %2 = %3. Well done.</source>
        <translation>%1 x %2 = %3. Brawo.</translation>
    </message>
</context>
<context>
    <name>practice::ReadAloud</name>
    <message>
        <source>Read Aloud cannot speak: the speech service is not running on this computer.</source>
        <translation>Czytanie na głos nie działa: usługa mowy nie jest uruchomiona na tym komputerze.</translation>
    </message>
    <message>
        <source>Read Aloud cannot speak: the speech service is not installed on this computer.</source>
        <translation>Czytanie na głos nie działa: usługa mowy nie jest zainstalowana na tym komputerze.</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Spróbuj jeszcze raz.</translation>
    </message>
</context>
<context>
    <name>practice::SummaryDialog</name>
    <message>
        <source>Lesson done</source>
        <translation>Lekcja zrobiona</translation>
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
        <translation>%1 z %L2</translation>
    </message>
</context>
<context>
    <name>progress::AssignDialog</name>
    <message>
        <source>&amp;Due by:</source>
        <translation>&amp;Termin:</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Zadaj</translation>
    </message>
    <message>
        <source>For the whole class.</source>
        <translation>Dla całej klasy.</translation>
    </message>
    <message>
        <source>For: %1.</source>
        <translation>Dla: %1.</translation>
    </message>
    <message>
        <source>A lesson</source>
        <translation>Lekcja</translation>
    </message>
    <message>
        <source>Their weak steps</source>
        <translation>Ich słabe kroki</translation>
    </message>
    <message>
        <source>A set of problems</source>
        <translation>Zestaw działań</translation>
    </message>
    <message>
        <source>Times %1</source>
        <translation>Razy %1</translation>
    </message>
    <message>
        <source>Due by</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>&amp;Work:</source>
        <translation>&amp;Praca:</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>&amp;Lekcja:</translation>
    </message>
    <message>
        <source>Multipliers:</source>
        <translation>Mnożniki:</translation>
    </message>
    <message>
        <source>&amp;Fewest multiplicand digits:</source>
        <translation>&amp;Najmniej cyfr liczby:</translation>
    </message>
    <message>
        <source>M&amp;ost multiplicand digits:</source>
        <translation>Naj&amp;więcej cyfr liczby:</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Działania:</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>&amp;Zadaj</translation>
    </message>
</context>
<context>
    <name>progress::ClassServerDialog</name>
    <message>
        <source>Class server</source>
        <translation>Serwer klasy</translation>
    </message>
    <message>
        <source>&amp;Address of the class server:</source>
        <translation>&amp;Adres serwera klasy:</translation>
    </message>
    <message>
        <source>Address of the class server</source>
        <translation>Adres serwera klasy</translation>
    </message>
    <message>
        <source>The teacher gives the address, such as postgresql://pc1@school-server/class. The password is not typed here: it is kept in the file .pgpass in your home folder. Leave the address empty to keep the records on this computer only.</source>
        <translation>Nauczyciel podaje adres, na przykład postgresql://pc1@serwer-szkoly/klasa. Hasła nie wpisuje się tutaj: jest przechowywane w pliku .pgpass w twoim folderze domowym. Zostaw adres pusty, żeby przechowywać wyniki tylko na tym komputerze.</translation>
    </message>
</context>
<context>
    <name>progress::ClassWindow</name>
    <message>
        <source>Class</source>
        <translation>Klasa</translation>
    </message>
    <message>
        <source>Records of the class on %1</source>
        <translation>Wyniki klasy na %1</translation>
    </message>
    <message>
        <source>C&amp;lass:</source>
        <translation>K&amp;lasa:</translation>
    </message>
    <message>
        <source>Ne&amp;w Class...</source>
        <translation>&amp;Nowa klasa...</translation>
    </message>
    <message>
        <source>Makes a class of the school, yours, and opens it</source>
        <translation>Tworzy klasę szkoły, twoją, i ją otwiera</translation>
    </message>
    <message>
        <source>Delete Cla&amp;ss...</source>
        <translation>&amp;Usuń klasę...</translation>
    </message>
    <message>
        <source>Deletes the class with its pupils and all their records, after saying how many go</source>
        <translation>Usuwa klasę z jej uczniami i wszystkimi ich wynikami, po podaniu, ile ich zniknie</translation>
    </message>
    <message>
        <source>&amp;Teachers...</source>
        <translation>Na&amp;uczyciele...</translation>
    </message>
    <message>
        <source>The class&apos;s teachers: yours adds and removes the others</source>
        <translation>Nauczyciele klasy: jej nauczyciel dodaje i usuwa pozostałych</translation>
    </message>
    <message>
        <source>Pupils and &amp;Codes...</source>
        <translation>Uczniowie i &amp;kody...</translation>
    </message>
    <message>
        <source>The class&apos;s pupils and their sign-in codes: add and rename pupils, new codes, sign-in cards</source>
        <translation>Uczniowie klasy i ich kody logowania: dodawanie uczniów i zmiana imion, nowe kody, karty logowania</translation>
    </message>
    <message>
        <source>&amp;Pupils:</source>
        <translation>&amp;Uczniowie:</translation>
    </message>
    <message>
        <source>Pupils of the class</source>
        <translation>Uczniowie klasy</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Wrong digits</source>
        <translation>Złe cyfry</translation>
    </message>
    <message>
        <source>Stuck</source>
        <translation>Utknął</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Ostatnio widziany</translation>
    </message>
    <message>
        <source>Lessons done</source>
        <translation>Zrobione lekcje</translation>
    </message>
    <message>
        <source>Right first digits</source>
        <translation>Dobre pierwsze cyfry</translation>
    </message>
    <message>
        <source>Slip found most often</source>
        <translation>Najczęstsze potknięcie</translation>
    </message>
    <message>
        <source>Mastery map of</source>
        <translation>Mapa postępów dla</translation>
    </message>
    <message>
        <source>&amp;Mastery map of:</source>
        <translation>&amp;Mapa postępów dla:</translation>
    </message>
    <message>
        <source>Assi&amp;gnments:</source>
        <translation>&amp;Zadania:</translation>
    </message>
    <message>
        <source>Assignments and who has done them</source>
        <translation>Zadania i kto je zrobił</translation>
    </message>
    <message>
        <source>&amp;Export Class CSV...</source>
        <translation>&amp;Eksportuj CSV klasy...</translation>
    </message>
    <message>
        <source>Saves every digit recorded for every pupil of the class, with the computer it came from, in a CSV file</source>
        <translation>Zapisuje w pliku CSV każdą cyfrę zapisaną dla każdego ucznia klasy, z komputerem, z którego przyszła</translation>
    </message>
    <message>
        <source>Class &amp;Name...</source>
        <translation>&amp;Nazwa klasy...</translation>
    </message>
    <message>
        <source>Gives the class the name its window and reports carry</source>
        <translation>Nadaje klasie nazwę, którą pokazują jej okno i raporty</translation>
    </message>
    <message>
        <source>&amp;Assign...</source>
        <translation>&amp;Zadaj...</translation>
    </message>
    <message>
        <source>Sets work for the pupils chosen in the list, or for the whole class when none is chosen</source>
        <translation>Zadaje pracę uczniom wybranym na liście albo całej klasie, jeśli nikt nie jest wybrany</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Odśwież</translation>
    </message>
    <message>
        <source>Reads the class&apos;s records again</source>
        <translation>Czyta ponownie wyniki klasy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>P&amp;upil</source>
        <translation>&amp;Uczeń</translation>
    </message>
    <message>
        <source>Moves the pupils chosen in the list to another class, or deletes them</source>
        <translation>Przenosi uczniów wybranych na liście do innej klasy albo ich usuwa</translation>
    </message>
    <message>
        <source>&amp;Move to Another Class...</source>
        <translation>&amp;Przenieś do innej klasy...</translation>
    </message>
    <message>
        <source>&amp;Delete with Their Records...</source>
        <translation>&amp;Usuń razem z wynikami...</translation>
    </message>
    <message>
        <source>Export Problems CSV</source>
        <translation>Eksportuj CSV działań</translation>
    </message>
    <message>
        <source>Class %1 problems.csv</source>
        <translation>Klasa %1 działania.csv</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Zapisz raport jako PDF</translation>
    </message>
    <message>
        <source>Class %1 report.pdf</source>
        <translation>Klasa %1 raport.pdf</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>The records cannot be read: %1</source>
        <translation>Nie można odczytać wyników: %1</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Klasa %1</translation>
    </message>
    <message>
        <source>The whole class</source>
        <translation>Cała klasa</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nigdy</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln came in offline)</source>
        <translation>
            <numerusform>%1 (%Ln przyszło offline)</numerusform>
            <numerusform>%1 (%Ln przyszły offline)</numerusform>
            <numerusform>%1 (%Ln przyszło offline)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the pupil&apos;s problems were done while their computer could not reach the class server, and arrived later.</source>
        <translation>
            <numerusform>%n działanie ucznia zostało zrobione, gdy jego komputer nie mógł połączyć się z serwerem klasy, i przyszło później.</numerusform>
            <numerusform>%n działania ucznia zostały zrobione, gdy jego komputer nie mógł połączyć się z serwerem klasy, i przyszły później.</numerusform>
            <numerusform>%n działań ucznia zostało zrobionych, gdy jego komputer nie mógł połączyć się z serwerem klasy, i przyszło później.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (passed: %2)</source>
        <translation>%1 (zaliczone: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>bezczynny</translation>
    </message>
    <message>
        <source>working</source>
        <translation>pracuje</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>stuck</source>
        <translation>utknął</translation>
    </message>
    <message>
        <source>Pupils: %L1. Problems: %L2, solved: %L3. Digits right the first time: %L4 of %L5.</source>
        <translation>Uczniowie: %L1. Działania: %L2, rozwiązane: %L3. Cyfry dobre za pierwszym razem: %L4 z %L5.</translation>
    </message>
    <message numerus="yes">
        <source>The server refused %Ln of the class&apos;s entries; the computers keep them.</source>
        <translation>
            <numerusform>Serwer odrzucił %Ln wpis klasy; komputery go przechowują.</numerusform>
            <numerusform>Serwer odrzucił %Ln wpisy klasy; komputery je przechowują.</numerusform>
            <numerusform>Serwer odrzucił %Ln wpisów klasy; komputery je przechowują.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: done by nobody yet</source>
        <translation>%1: jeszcze nikt nie zrobił</translation>
    </message>
    <message numerus="yes">
        <source>%1: done by %2 (%L3 of %Ln pupil(s))</source>
        <translation>
            <numerusform>%1: zrobili %2 (%L3 z %Ln ucznia)</numerusform>
            <numerusform>%1: zrobili %2 (%L3 z %Ln uczniów)</numerusform>
            <numerusform>%1: zrobili %2 (%L3 z %Ln uczniów)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1; not done: %2</source>
        <translation>%1; nie zrobili: %2</translation>
    </message>
    <message>
        <source>Read at %1.</source>
        <translation>Odczytano o %1.</translation>
    </message>
    <message>
        <source>No longer in the class, so no longer chosen: %1.</source>
        <translation>Już nie w klasie, więc już nie wybrani: %1.</translation>
    </message>
    <message>
        <source>The work was not set: %1</source>
        <translation>Praca nie została zadana: %1</translation>
    </message>
    <message>
        <source>The work was not set: the class server cannot be reached.</source>
        <translation>Praca nie została zadana: nie można połączyć się z serwerem klasy.</translation>
    </message>
    <message>
        <source>Class Name</source>
        <translation>Nazwa klasy</translation>
    </message>
    <message>
        <source>&amp;Name of the class, as its window and reports show it:</source>
        <translation>&amp;Nazwa klasy, jak pokazują ją jej okno i raporty:</translation>
    </message>
    <message>
        <source>The class&apos;s name was not changed: %1</source>
        <translation>Nazwa klasy nie została zmieniona: %1</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nowa klasa</translation>
    </message>
    <message>
        <source>&amp;Name of the new class:</source>
        <translation>&amp;Nazwa nowej klasy:</translation>
    </message>
    <message>
        <source>Export Class CSV</source>
        <translation>Eksportuj CSV klasy</translation>
    </message>
    <message>
        <source>Class %1 records.csv</source>
        <translation>Klasa %1 wyniki.csv</translation>
    </message>
    <message>
        <source>the class server cannot be reached</source>
        <translation>nie można połączyć się z serwerem klasy</translation>
    </message>
    <message>
        <source>Choose the pupils in the list first.</source>
        <translation>Najpierw wybierz uczniów na liście.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %1 from the class with all their records (%Ln problems)? This cannot be undone; the class&apos;s computers drop what they keep of them.</source>
        <translation>
            <numerusform>Usunąć %1 z klasy razem ze wszystkimi wynikami (%Ln działanie)? Tego nie można cofnąć; komputery klasy usuwają to, co o nich przechowują.</numerusform>
            <numerusform>Usunąć %1 z klasy razem ze wszystkimi wynikami (%Ln działania)? Tego nie można cofnąć; komputery klasy usuwają to, co o nich przechowują.</numerusform>
            <numerusform>Usunąć %1 z klasy razem ze wszystkimi wynikami (%Ln działań)? Tego nie można cofnąć; komputery klasy usuwają to, co o nich przechowują.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not deleted: %1</source>
        <translation>Nie usunięto: %1</translation>
    </message>
    <message>
        <source>You have no other class to move pupils to: New Class... makes one.</source>
        <translation>Nie masz innej klasy, do której można przenieść uczniów: Nowa klasa... tworzy nową.</translation>
    </message>
    <message>
        <source>Move to Another Class</source>
        <translation>Przenieś do innej klasy</translation>
    </message>
    <message>
        <source>Move %1 with their records to the class:</source>
        <translation>Przenieś %1 razem z wynikami do klasy:</translation>
    </message>
    <message>
        <source>Not moved: %1</source>
        <translation>Nie przeniesiono: %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete the class %1 with its %Ln pupils and all their records?</source>
        <translation>
            <numerusform>Usunąć klasę %1 z jej %Ln uczniem i wszystkimi wynikami?</numerusform>
            <numerusform>Usunąć klasę %1 z jej %Ln uczniami i wszystkimi ich wynikami?</numerusform>
            <numerusform>Usunąć klasę %1 z jej %Ln uczniami i wszystkimi ich wynikami?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln problems go with them. This cannot be undone.</source>
        <translation>
            <numerusform>Razem z nimi znika %Ln działanie. Tego nie można cofnąć.</numerusform>
            <numerusform>Razem z nimi znikają %Ln działania. Tego nie można cofnąć.</numerusform>
            <numerusform>Razem z nimi znika %Ln działań. Tego nie można cofnąć.</numerusform>
        </translation>
    </message>
    <message>
        <source>The class %1 is deleted.</source>
        <translation>Klasa %1 została usunięta.</translation>
    </message>
    <message>
        <source>You have no class here now: New Class... makes one.</source>
        <translation>Nie masz tu teraz żadnej klasy: Nowa klasa... tworzy nową.</translation>
    </message>
    <message>
        <source>Save Sign-in Cards</source>
        <translation>Zapisz karty logowania</translation>
    </message>
    <message>
        <source>Class %1 sign-in cards.pdf</source>
        <translation>Klasa %1 karty logowania.pdf</translation>
    </message>
    <message>
        <source>Teachers of %1</source>
        <translation>Nauczyciele klasy %1</translation>
    </message>
    <message>
        <source>Teachers of the class, its own first</source>
        <translation>Nauczyciele klasy, jej własny na początku</translation>
    </message>
    <message>
        <source>T&amp;eachers of the class (its own teacher first):</source>
        <translation>Nau&amp;czyciele klasy (jej własny nauczyciel na początku):</translation>
    </message>
    <message>
        <source>Login name of a teacher to add</source>
        <translation>Login nauczyciela do dodania</translation>
    </message>
    <message>
        <source>&amp;Login name:</source>
        <translation>&amp;Login:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Hand the Class Over...</source>
        <translation>&amp;Przekaż klasę...</translation>
    </message>
    <message>
        <source>Makes the teacher chosen in the list the class&apos;s own teacher, in your place</source>
        <translation>Robi z nauczyciela wybranego na liście nauczyciela tej klasy, zamiast ciebie</translation>
    </message>
    <message>
        <source>Hand the class %1 to %2? They become its teacher, and you no longer have it.</source>
        <translation>Przekazać klasę %1 nauczycielowi %2? Zostanie jej nauczycielem, a ty już jej nie będziesz mieć.</translation>
    </message>
    <message>
        <source>The class %1 is %2&apos;s now.</source>
        <translation>Klasa %1 należy teraz do %2.</translation>
    </message>
</context>
<context>
    <name>progress::MasteryMap</name>
    <message>
        <source>Mastery map</source>
        <translation>Mapa postępów</translation>
    </message>
    <message>
        <source>One row for each multiplier, one column for each kind of step: how often the first digit written was right</source>
        <translation>Jeden wiersz na każdy mnożnik, jedna kolumna na każdy rodzaj kroku: jak często pierwsza napisana cyfra była dobra</translation>
    </message>
    <message>
        <source>First step</source>
        <translation>Pierwszy krok</translation>
    </message>
    <message>
        <source>Middle steps</source>
        <translation>Środkowe kroki</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>Ostatni krok</translation>
    </message>
    <message>
        <source>One-digit product</source>
        <translation>Iloczyn jednocyfrowy</translation>
    </message>
    <message>
        <source>x %1</source>
        <translation>x %1</translation>
    </message>
    <message>
        <source>first step</source>
        <translation>pierwszy krok</translation>
    </message>
    <message>
        <source>middle steps</source>
        <translation>środkowe kroki</translation>
    </message>
    <message>
        <source>last step</source>
        <translation>ostatni krok</translation>
    </message>
    <message>
        <source>one-digit product</source>
        <translation>iloczyn jednocyfrowy</translation>
    </message>
    <message>
        <source>Times %1, %2: nothing written yet</source>
        <translation>Razy %1, %2: jeszcze nic nie napisano</translation>
    </message>
    <message>
        <source>learned</source>
        <translation>opanowany</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>w trakcie</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>jeszcze nie</translation>
    </message>
    <message>
        <source>Times %1, %2: %3, %4 of %5 right the first time</source>
        <translation>Razy %1, %2: %3, %4 z %5 dobrze za pierwszym razem</translation>
    </message>
    <message>
        <source>Times %1, %2: %3 of %4 right the first time</source>
        <translation>Razy %1, %2: %3 z %4 dobrze za pierwszym razem</translation>
    </message>
</context>
<context>
    <name>progress::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Postępy</translation>
    </message>
    <message>
        <source>&amp;Right the first time, by multiplier and step:</source>
        <translation>&amp;Dobrze za pierwszym razem, według mnożnika i kroku:</translation>
    </message>
    <message>
        <source>Chart by</source>
        <translation>Wykres według</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Według dni</translation>
    </message>
    <message>
        <source>By lesson</source>
        <translation>Według lekcji</translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation>&amp;Wykres:</translation>
    </message>
    <message>
        <source>Chart of digits right the first time</source>
        <translation>Wykres cyfr dobrych za pierwszym razem</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Eksportuj CSV...</translation>
    </message>
    <message>
        <source>Saves every digit recorded for this pupil in a CSV file</source>
        <translation>Zapisuje w pliku CSV każdą cyfrę zapisaną dla tego ucznia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Export Problems CSV</source>
        <translation>Eksportuj CSV działań</translation>
    </message>
    <message>
        <source>%1 problems.csv</source>
        <translation>%1 działania.csv</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Zapisz raport jako PDF</translation>
    </message>
    <message>
        <source>%1 report.pdf</source>
        <translation>%1 raport.pdf</translation>
    </message>
    <message>
        <source>Records of %1</source>
        <translation>Wyniki: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of this pupil&apos;s records were refused by the class server; they are kept on this computer.</source>
        <translation>
            <numerusform>Serwer klasy odrzucił %n wynik tego ucznia; jest przechowywany na tym komputerze.</numerusform>
            <numerusform>Serwer klasy odrzucił %n wyniki tego ucznia; są przechowywane na tym komputerze.</numerusform>
            <numerusform>Serwer klasy odrzucił %n wyników tego ucznia; są przechowywane na tym komputerze.</numerusform>
        </translation>
    </message>
    <message>
        <source>The records cannot be read: %1</source>
        <translation>Nie można odczytać wyników: %1</translation>
    </message>
    <message>
        <source>Problems: %L1, solved: %L2. Digits right the first time: %L3 of %L4.</source>
        <translation>Działania: %L1, rozwiązane: %L2. Cyfry dobre za pierwszym razem: %L3 z %L4.</translation>
    </message>
    <message>
        <source>Lesson %1</source>
        <translation>Lekcja %1</translation>
    </message>
    <message>
        <source>Right the first time (%)</source>
        <translation>Dobrze za pierwszym razem (%)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lekcja</translation>
    </message>
    <message>
        <source>%.0f%</source>
        <extracomment>The labels of the chart&apos;s percent axis: %.0f is the number; write the sign where your language puts it.</extracomment>
        <translation>%.0f%</translation>
    </message>
    <message>
        <source>Digits right the first time, by day</source>
        <translation>Cyfry dobre za pierwszym razem, według dni</translation>
    </message>
    <message>
        <source>Digits right the first time, by lesson</source>
        <translation>Cyfry dobre za pierwszym razem, według lekcji</translation>
    </message>
    <message>
        <source>Nothing recorded yet.</source>
        <translation>Jeszcze nic nie zapisano.</translation>
    </message>
    <message>
        <source>No slip found so far.</source>
        <translation>Na razie nie znaleziono żadnego potknięcia.</translation>
    </message>
    <message>
        <source>Slips found most often:</source>
        <translation>Najczęstsze potknięcia:</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln time(s))</source>
        <translation>
            <numerusform>%1 (%Ln raz)</numerusform>
            <numerusform>%1 (%Ln razy)</numerusform>
            <numerusform>%1 (%Ln razy)</numerusform>
        </translation>
    </message>
    <message>
        <source>No lesson done yet.</source>
        <translation>Jeszcze żadna lekcja nie jest zrobiona.</translation>
    </message>
    <message>
        <source>Lessons done: %1.</source>
        <translation>Zrobione lekcje: %1.</translation>
    </message>
    <message>
        <source>Passed: %1.</source>
        <translation>Zaliczone: %1.</translation>
    </message>
    <message>
        <source>Every lesson is passed.</source>
        <translation>Wszystkie lekcje są zaliczone.</translation>
    </message>
    <message>
        <source>Next: lesson %1, %2.</source>
        <translation>Następna: lekcja %1, %2.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Eksportuj CSV</translation>
    </message>
    <message>
        <source>%1 records.csv</source>
        <translation>%1 wyniki.csv</translation>
    </message>
</context>
<context>
    <name>progress::PupilDialog</name>
    <message>
        <source>Pupil</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>&amp;Pupils:</source>
        <translation>&amp;Uczniowie:</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Uczniowie</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Imię:</translation>
    </message>
    <message>
        <source>Name of a new pupil, or the new name</source>
        <translation>Imię nowego ucznia albo nowe imię</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>Adds a pupil with the name typed and chooses them</source>
        <translation>Dodaje ucznia o wpisanym imieniu i go wybiera</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Zmień imię</translation>
    </message>
    <message>
        <source>Gives the pupil chosen in the list the name typed</source>
        <translation>Daje uczniowi wybranemu na liście wpisane imię</translation>
    </message>
    <message>
        <source>The records are kept on this computer.</source>
        <translation>Wyniki są przechowywane na tym komputerze.</translation>
    </message>
    <message>
        <source>The records are sent to the class server %1.</source>
        <translation>Wyniki są wysyłane na serwer klasy %1.</translation>
    </message>
    <message>
        <source>Class &amp;server...</source>
        <translation>&amp;Serwer klasy...</translation>
    </message>
    <message>
        <source>Sends the records to the class&apos;s server, or keeps them here</source>
        <translation>Wysyła wyniki na serwer klasy albo przechowuje je tutaj</translation>
    </message>
    <message>
        <source>Pupils whose records go to a class server cannot be renamed here.</source>
        <translation>Uczniom, których wyniki trafiają na serwer klasy, nie można tu zmienić imienia.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Wybierz</translation>
    </message>
    <message>
        <source>No Pupil</source>
        <translation>Bez ucznia</translation>
    </message>
    <message>
        <source>Stops recording: no pupil is chosen</source>
        <translation>Przestaje zapisywać: żaden uczeń nie jest wybrany</translation>
    </message>
    <message>
        <source>C&amp;lass:</source>
        <translation>K&amp;lasa:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasa</translation>
    </message>
    <message>
        <source>The pupils cannot be read: %1</source>
        <translation>Nie można odczytać uczniów: %1</translation>
    </message>
    <message>
        <source>%1 is in the list.</source>
        <translation>%1 jest na liście.</translation>
    </message>
    <message>
        <source>%1 is now called %2.</source>
        <translation>%1 nazywa się teraz %2.</translation>
    </message>
    <message>
        <source>(choose the class)</source>
        <translation>(wybierz klasę)</translation>
    </message>
</context>
<context>
    <name>progress::PupilsDialog</name>
    <message>
        <source>Pupils of %1</source>
        <translation>Uczniowie klasy %1</translation>
    </message>
    <message>
        <source>Pupils of the class and their sign-in codes</source>
        <translation>Uczniowie klasy i ich kody logowania</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>&amp;Pupils (a code shows here once, when it is made):</source>
        <translation>&amp;Uczniowie (kod widać tu tylko raz, gdy zostaje utworzony):</translation>
    </message>
    <message>
        <source>Name of a pupil to add</source>
        <translation>Imię ucznia do dodania</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Imię:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>Adds the pupil named, with a new code</source>
        <translation>Dodaje podanego ucznia z nowym kodem</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Zmień imię...</translation>
    </message>
    <message>
        <source>Gives the pupil chosen another name</source>
        <translation>Daje wybranemu uczniowi inne imię</translation>
    </message>
    <message>
        <source>New &amp;Code</source>
        <translation>Nowy &amp;kod</translation>
    </message>
    <message>
        <source>Makes a new code for each pupil chosen; their old code stops working</source>
        <translation>Tworzy nowy kod dla każdego wybranego ucznia; stary kod przestaje działać</translation>
    </message>
    <message>
        <source>&amp;Let Sign In</source>
        <translation>&amp;Pozwól się zalogować</translation>
    </message>
    <message>
        <source>Lets the pupils chosen sign in again at once after wrong codes, with their code</source>
        <translation>Pozwala wybranym uczniom od razu zalogować się ponownie po złych kodach, ich kodem</translation>
    </message>
    <message>
        <source>&amp;End Sign-ins</source>
        <translation>Zakończ &amp;logowania</translation>
    </message>
    <message>
        <source>Ends every sign-in of the pupils chosen; work not yet sent from them is kept aside</source>
        <translation>Kończy każde logowanie wybranych uczniów; praca jeszcze niewysłana zostaje odłożona</translation>
    </message>
    <message>
        <source>&amp;Sign-in Cards...</source>
        <translation>&amp;Karty logowania...</translation>
    </message>
    <message>
        <source>Makes new codes for the pupils chosen, or the whole class, and saves a page of cards with each name and code as a PDF file</source>
        <translation>Tworzy nowe kody dla wybranych uczniów albo całej klasy i zapisuje jako plik PDF stronę kart z każdym imieniem i kodem</translation>
    </message>
    <message>
        <source>given</source>
        <translation>nadany</translation>
    </message>
    <message>
        <source>no code yet</source>
        <translation>jeszcze bez kodu</translation>
    </message>
    <message>
        <source>locked after wrong codes until %1</source>
        <translation>zablokowany po złych kodach do %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sign-in(s) may still send work</source>
        <translation>
            <numerusform>%Ln logowanie może jeszcze wysłać pracę</numerusform>
            <numerusform>%Ln logowania mogą jeszcze wysłać pracę</numerusform>
            <numerusform>%Ln logowań może jeszcze wysłać pracę</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose one pupil in the list first.</source>
        <translation>Najpierw wybierz jednego ucznia na liście.</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Zmień imię: %1</translation>
    </message>
    <message>
        <source>&amp;New name for %1:</source>
        <translation>&amp;Nowe imię dla %1:</translation>
    </message>
    <message>
        <source>Choose the pupils in the list first.</source>
        <translation>Najpierw wybierz uczniów na liście.</translation>
    </message>
    <message numerus="yes">
        <source>Make new codes for %Ln pupil(s) and save their cards? Their old codes stop working, and each sign-in of theirs ends.</source>
        <translation>
            <numerusform>Utworzyć nowy kod dla %Ln ucznia i zapisać jego kartę? Stary kod przestanie działać, a każde jego logowanie się zakończy.</numerusform>
            <numerusform>Utworzyć nowe kody dla %Ln uczniów i zapisać ich karty? Stare kody przestaną działać, a każde ich logowanie się zakończy.</numerusform>
            <numerusform>Utworzyć nowe kody dla %Ln uczniów i zapisać ich karty? Stare kody przestaną działać, a każde ich logowanie się zakończy.</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a new code for %1? The old one stops working, and each sign-in of theirs ends.</source>
        <translation>Utworzyć nowy kod dla %1? Stary przestanie działać, a każde logowanie tego ucznia się zakończy.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sign-in(s) ended.</source>
        <translation>
            <numerusform>Zakończono %Ln logowanie.</numerusform>
            <numerusform>Zakończono %Ln logowania.</numerusform>
            <numerusform>Zakończono %Ln logowań.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign-in cards of %1</source>
        <translation>Karty logowania: %1</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Klasa %1</translation>
    </message>
    <message>
        <source>Choose your name, then type your code.</source>
        <translation>Wybierz swoje imię, a potem wpisz swój kod.</translation>
    </message>
</context>
<context>
    <name>progress::ScrollingWindow</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Pro&amp;blems CSV...</source>
        <translation>Eksportuj CSV &amp;działań...</translation>
    </message>
    <message>
        <source>Saves one line for every problem recorded in a CSV file</source>
        <translation>Zapisuje w pliku CSV jeden wiersz na każde zapisane działanie</translation>
    </message>
    <message>
        <source>Pr&amp;int Report...</source>
        <translation>&amp;Drukuj raport...</translation>
    </message>
    <message>
        <source>Prints a report of the records shown here</source>
        <translation>Drukuje raport wyników pokazanych tutaj</translation>
    </message>
    <message>
        <source>Save Report as P&amp;DF...</source>
        <translation>Zapisz raport jako P&amp;DF...</translation>
    </message>
    <message>
        <source>Saves a report of the records shown here as a PDF file</source>
        <translation>Zapisuje jako plik PDF raport wyników pokazanych tutaj</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>Saved in %1.</source>
        <translation>Zapisano w %1.</translation>
    </message>
</context>
<context>
    <name>progress::SignInDialog</name>
    <message numerus="yes">
        <source>Too many wrong codes. Wait %n minute(s) and try again, or ask your teacher.</source>
        <translation>
            <numerusform>Za dużo złych kodów. Poczekaj %n minutę i spróbuj jeszcze raz albo zapytaj nauczyciela.</numerusform>
            <numerusform>Za dużo złych kodów. Poczekaj %n minuty i spróbuj jeszcze raz albo zapytaj nauczyciela.</numerusform>
            <numerusform>Za dużo złych kodów. Poczekaj %n minut i spróbuj jeszcze raz albo zapytaj nauczyciela.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>Your code</source>
        <translation>Twój kod</translation>
    </message>
    <message>
        <source>The six digits your teacher gave you</source>
        <translation>Sześć cyfr, które dał ci nauczyciel</translation>
    </message>
    <message>
        <source>Type your &amp;code:</source>
        <translation>Wpisz swój &amp;kod:</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>Usuń ostatnią cyfrę</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>&amp;Zaloguj się</translation>
    </message>
    <message>
        <source>Your code has six digits.</source>
        <translation>Twój kod ma sześć cyfr.</translation>
    </message>
    <message>
        <source>Checking your code...</source>
        <translation>Sprawdzam twój kod...</translation>
    </message>
    <message>
        <source>That code is not right. Try again, or ask your teacher.</source>
        <translation>Ten kod nie jest dobry. Spróbuj jeszcze raz albo zapytaj nauczyciela.</translation>
    </message>
    <message>
        <source>You have no code yet. Ask your teacher for one.</source>
        <translation>Nie masz jeszcze kodu. Poproś nauczyciela o kod.</translation>
    </message>
    <message>
        <source>Your teacher has not put you in this class yet. Ask your teacher.</source>
        <translation>Nauczyciel nie dodał cię jeszcze do tej klasy. Zapytaj nauczyciela.</translation>
    </message>
    <message numerus="yes">
        <source>The class server cannot be reached, and you have not signed in on this computer in the last %n hour(s). Ask your teacher.</source>
        <translation>
            <numerusform>Nie można połączyć się z serwerem klasy, a na tym komputerze nie było twojego logowania w ciągu ostatniej %n godziny. Zapytaj nauczyciela.</numerusform>
            <numerusform>Nie można połączyć się z serwerem klasy, a na tym komputerze nie było twojego logowania w ciągu ostatnich %n godzin. Zapytaj nauczyciela.</numerusform>
            <numerusform>Nie można połączyć się z serwerem klasy, a na tym komputerze nie było twojego logowania w ciągu ostatnich %n godzin. Zapytaj nauczyciela.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>A pupil&apos;s name cannot be empty.</source>
        <translation>Imię ucznia nie może być puste.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name can have at most %1 characters.</source>
        <translation>Imię ucznia może mieć najwyżej %1 znaków.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name cannot hold control characters.</source>
        <translation>Imię ucznia nie może zawierać znaków sterujących.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name cannot begin with = + - or @.</source>
        <translation>Imię ucznia nie może zaczynać się od = + - ani @.</translation>
    </message>
    <message>
        <source>These records have no class to name.</source>
        <translation>Te wyniki nie mają klasy, której można nadać nazwę.</translation>
    </message>
    <message>
        <source>These records are not a school&apos;s classes.</source>
        <translation>Te wyniki nie są klasami szkoły.</translation>
    </message>
    <message>
        <source>These records cannot be exported by table.</source>
        <translation>Tych wyników nie można eksportować według tabel.</translation>
    </message>
    <message>
        <source>%1 is not a class server address such as postgresql://USER@HOST:5432/DATABASE.</source>
        <translation>%1 nie jest adresem serwera klasy, takim jak postgresql://USER@HOST:5432/DATABASE.</translation>
    </message>
    <message>
        <source>A class server address may not hold the password: put it in ~/.pgpass or PGPASSWORD.</source>
        <translation>Adres serwera klasy nie może zawierać hasła: umieść je w ~/.pgpass albo w PGPASSWORD.</translation>
    </message>
    <message>
        <source>%1 must name the user, the server and the database: postgresql://USER@HOST:5432/DATABASE.</source>
        <translation>%1 musi podawać użytkownika, serwer i bazę danych: postgresql://USER@HOST:5432/DATABASE.</translation>
    </message>
    <message>
        <source>The class server setting %1 is not one this program passes on (it knows %2).</source>
        <translation>Ustawienie serwera klasy %1 nie jest jednym z tych, które ten program przekazuje (zna %2).</translation>
    </message>
    <message>
        <source>A class&apos;s name is 1 to %1 characters, without invisible characters, and does not begin with = + - or @.</source>
        <translation>Nazwa klasy ma od 1 do %1 znaków, bez niewidocznych znaków, i nie zaczyna się od = + - ani @.</translation>
    </message>
    <message>
        <source>The records module (%1) is not installed.</source>
        <translation>Moduł wyników (%1) nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>No pupil is chosen: %1</source>
        <translation>Żaden uczeń nie jest wybrany: %1</translation>
    </message>
    <message>
        <source>The records of %1 cannot be read (%2). Practice goes on without them: the lessons as if from the start, and no work from the teacher.</source>
        <translation>Nie można odczytać wyników ucznia %1 (%2). Ćwiczenia trwają bez nich: lekcje jak od początku i bez zadań od nauczyciela.</translation>
    </message>
    <message>
        <source>The assignment could not be set in %1 (%2).</source>
        <translation>Nie udało się zadać zadania w %1 (%2).</translation>
    </message>
    <message>
        <source>Work on an assignment could not be recorded in %1 (%2).</source>
        <translation>Nie udało się zapisać pracy nad zadaniem w %1 (%2).</translation>
    </message>
    <message>
        <source>A finished assignment could not be recorded in %1 (%2).</source>
        <translation>Nie udało się zapisać skończonego zadania w %1 (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2).</source>
        <translation>Nie można użyć %1 (%2).</translation>
    </message>
    <message>
        <source>The pupil %1 could not be added (%2).</source>
        <translation>Nie udało się dodać ucznia %1 (%2).</translation>
    </message>
    <message>
        <source>Pupils whose records go to a class server cannot be renamed here.</source>
        <translation>Uczniom, których wyniki trafiają na serwer klasy, nie można tu zmienić imienia.</translation>
    </message>
    <message>
        <source>its queue for the class server was written by a newer version of this program (queue version %1; this version knows up to %2)</source>
        <translation>jego kolejka dla serwera klasy została zapisana przez nowszą wersję tego programu (wersja kolejki %1; ta wersja zna do %2)</translation>
    </message>
    <message>
        <source>the teacher ended the sign-in it was done in</source>
        <translation>nauczyciel zakończył logowanie, w którym to zrobiono</translation>
    </message>
    <message>
        <source>the sign-in it was done in is too old to send</source>
        <translation>logowanie, w którym to zrobiono, jest za stare, żeby to wysłać</translation>
    </message>
    <message>
        <source>it was done before pupils signed in on this computer</source>
        <translation>zrobiono to, zanim uczniowie logowali się na tym komputerze</translation>
    </message>
    <message>
        <source>the class server does not know the sign-in it was done in</source>
        <translation>serwer klasy nie zna logowania, w którym to zrobiono</translation>
    </message>
    <message>
        <source>the school deleted the class %1</source>
        <translation>szkoła usunęła klasę %1</translation>
    </message>
    <message>
        <source>The school deleted the class %1: this computer keeps its entries for it.</source>
        <translation>Szkoła usunęła klasę %1: ten komputer przechowuje jej wpisy.</translation>
    </message>
    <message>
        <source>The school has a class called %1 already.</source>
        <translation>Szkoła ma już klasę o nazwie %1.</translation>
    </message>
    <message>
        <source>The class&apos;s name could not be kept in %1 (%2).</source>
        <translation>Nie udało się zachować nazwy klasy w %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is the records file itself; choose another file for the export.</source>
        <translation>%1 to sam plik z wynikami; wybierz inny plik do eksportu.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2).</source>
        <translation>Nie można zapisać %1 (%2).</translation>
    </message>
    <message>
        <source>There is no pupil called %1 in %2.</source>
        <translation>W %2 nie ma ucznia o imieniu %1.</translation>
    </message>
    <message>
        <source>The records in %1 cannot be read (%2).</source>
        <translation>Nie można odczytać wyników w %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is not an empty folder: the pupil&apos;s records are written into a new or empty one.</source>
        <translation>%1 nie jest pustym folderem: wyniki ucznia zapisuje się w nowym lub pustym folderze.</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>nie można utworzyć folderu</translation>
    </message>
    <message>
        <source>the pupil&apos;s records could not be sealed</source>
        <translation>nie udało się zapieczętować wyników ucznia</translation>
    </message>
    <message>
        <source>Only a teacher of the class may do that.</source>
        <translation>Może to zrobić tylko nauczyciel tej klasy.</translation>
    </message>
    <message>
        <source>The class has no pupil called %1.</source>
        <translation>W klasie nie ma ucznia o imieniu %1.</translation>
    </message>
    <message>
        <source>The class server&apos;s records are older than this program: the school&apos;s administrator brings them up to date (--set-up-school).</source>
        <translation>Dane na serwerze klasy są starsze niż ten program: administrator szkoły je aktualizuje (--set-up-school).</translation>
    </message>
    <message>
        <source>The class has a pupil called %1 already.</source>
        <translation>W klasie jest już uczeń o imieniu %1.</translation>
    </message>
    <message>
        <source>the teacher took %1 out of the class</source>
        <translation>nauczyciel wypisał ucznia %1 z klasy</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 nie jest plikiem.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>Nie można odczytać %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is not a records file of this program.</source>
        <translation>%1 nie jest plikiem wyników tego programu.</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be read (%2).</source>
        <translation>%1 jest uszkodzony i nie można go odczytać (%2).</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be read.</source>
        <translation>%1 jest uszkodzony i nie można go odczytać.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed.</source>
        <translation>Sterownik SQLite dla Qt nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2).</source>
        <translation>Nie można otworzyć %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is in use on %2 since %3. Close the tutor there and try again.</source>
        <translation>%1 jest używany na %2 od %3. Zamknij tam program i spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close it and try again.</source>
        <translation>%1 jest używany przez inny program. Zamknij go i spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>The school&apos;s records at %1 cannot be set up: %2</source>
        <translation>Nie można przygotować danych szkoły w %1: %2</translation>
    </message>
    <message>
        <source>the roles %1 are missing; the administrator makes them first (NOLOGIN).</source>
        <translation>brakuje ról %1; administrator najpierw je tworzy (NOLOGIN).</translation>
    </message>
    <message>
        <source>%1 is a teacher; the school&apos;s administrator sets up its records.</source>
        <translation>%1 jest nauczycielem; dane szkoły przygotowuje administrator szkoły.</translation>
    </message>
    <message>
        <source>%1 may not act as zembrisk_owner.</source>
        <translation>%1 nie może działać jako zembrisk_owner.</translation>
    </message>
    <message>
        <source>zembrisk_owner may not create in the database&apos;s schema (make the database with OWNER zembrisk_owner): %1</source>
        <translation>zembrisk_owner nie może tworzyć w schemacie bazy danych (utwórz bazę z OWNER zembrisk_owner): %1</translation>
    </message>
    <message>
        <source>The school&apos;s records are set up at %1 (records version %2). Each teacher opens a class with: zembrisk --class ADDRESS --class-name NAME.</source>
        <translation>Dane szkoły są przygotowane w %1 (wersja danych %2). Każdy nauczyciel otwiera klasę poleceniem: zembrisk --class ADDRESS --class-name NAME.</translation>
    </message>
    <message>
        <source>The class&apos;s records at %1 are now a school&apos;s (records version %2): the class %3 keeps its %4 pupils and %5 problems, and %6 is its teacher.</source>
        <translation>Dane klasy w %1 są teraz danymi szkoły (wersja danych %2): klasa %3 zachowuje swoich uczniów (%4) i działania (%5), a %6 jest jej nauczycielem.</translation>
    </message>
    <message>
        <source>The school&apos;s records at %1 are brought up from version %2 to %3.</source>
        <translation>Dane szkoły w %1 zostały zaktualizowane z wersji %2 do %3.</translation>
    </message>
    <message>
        <source>The school&apos;s records at %1 are up to date (records version %2); the teachers&apos; and computers&apos; rights are granted again.</source>
        <translation>Dane szkoły w %1 są aktualne (wersja danych %2); prawa nauczycieli i komputerów zostały nadane ponownie.</translation>
    </message>
    <message>
        <source>Only the class&apos;s own teacher may do that.</source>
        <translation>Może to zrobić tylko własny nauczyciel klasy.</translation>
    </message>
    <message>
        <source>%1 is not one of your classes.</source>
        <translation>%1 nie jest jedną z twoich klas.</translation>
    </message>
    <message>
        <source>The class %1 has a pupil called %2 already.</source>
        <translation>W klasie %1 jest już uczeń o imieniu %2.</translation>
    </message>
    <message>
        <source>%1 is not a teacher of this school.</source>
        <translation>%1 nie jest nauczycielem tej szkoły.</translation>
    </message>
    <message>
        <source>%1 cannot be taken off the class (only its own teacher may, and never themselves).</source>
        <translation>Nie można odebrać klasy nauczycielowi %1 (może to zrobić tylko jej własny nauczyciel, i nigdy sobie samemu).</translation>
    </message>
    <message numerus="yes">
        <source>The class server refused %n entries; they are kept on this computer (%1).</source>
        <translation>
            <numerusform>Serwer klasy odrzucił %n wpis; jest przechowywany na tym komputerze (%1).</numerusform>
            <numerusform>Serwer klasy odrzucił %n wpisy; są przechowywane na tym komputerze (%1).</numerusform>
            <numerusform>Serwer klasy odrzucił %n wpisów; są przechowywane na tym komputerze (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>The class server %1 cannot be reached (%2).</source>
        <translation>Nie można połączyć się z serwerem klasy %1 (%2).</translation>
    </message>
    <message>
        <source>The class server %1 cannot be used (%2).</source>
        <translation>Nie można użyć serwera klasy %1 (%2).</translation>
    </message>
    <message>
        <source>The records on the class server %1 are not set up for this version yet: the school&apos;s administrator sets them up (zembrisk --set-up-school).</source>
        <translation>Dane na serwerze klasy %1 nie są jeszcze przygotowane dla tej wersji: administrator szkoły je przygotowuje (zembrisk --set-up-school).</translation>
    </message>
    <message>
        <source>There is already a pupil called %1.</source>
        <translation>Jest już uczeń o imieniu %1.</translation>
    </message>
    <message>
        <source>The pupil %1 could not be renamed (%2).</source>
        <translation>Nie udało się zmienić imienia ucznia %1 (%2).</translation>
    </message>
    <message>
        <source>A problem could not be recorded in %1 (%2).</source>
        <translation>Nie udało się zapisać działania w %1 (%2).</translation>
    </message>
    <message>
        <source>A problem could not be recorded in %1: there is no pupil called %2.</source>
        <translation>Nie udało się zapisać działania w %1: nie ma ucznia o imieniu %2.</translation>
    </message>
    <message>
        <source>A lesson could not be recorded in %1 (%2).</source>
        <translation>Nie udało się zapisać lekcji w %1 (%2).</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of this program (records version %2; this version knows up to %3).</source>
        <translation>%1 został zapisany przez nowszą wersję tego programu (wersja danych %2; ta wersja zna do %3).</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed, so the class server cannot be reached: install the package libqt6sql6-psql.</source>
        <translation>Sterownik PostgreSQL dla Qt nie jest zainstalowany, więc nie można połączyć się z serwerem klasy: zainstaluj pakiet libqt6sql6-psql.</translation>
    </message>
</context>
<context>
    <name>records::RecordsSession</name>
    <message>
        <source>Records cannot be kept: %1

The tutor goes on without keeping records.</source>
        <translation>Nie można przechowywać wyników: %1

Program działa dalej bez zapisywania wyników.</translation>
    </message>
    <message>
        <source>Your work is saved on this computer and will be sent later.</source>
        <translation>Twoja praca jest zapisana na tym komputerze i zostanie wysłana później.</translation>
    </message>
    <message>
        <source>The class cannot be shown: %1</source>
        <translation>Nie można pokazać klasy: %1</translation>
    </message>
    <message>
        <source>Your teacher has set you new work: %1.</source>
        <translation>Nauczyciel zadał ci nową pracę: %1.</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Just write zero!</source>
        <translation>Po prostu napisz zero!</translation>
    </message>
    <message>
        <source>Just write down the number %1!</source>
        <translation>Po prostu napisz liczbę %1!</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just write down any Carried Tens.</source>
        <translation>Ostatnia cyfra jest już za tobą. Po prostu napisz przeniesione dziesiątki, jeśli są.</translation>
    </message>
    <message>
        <source>Add %1 to itself. Write down the result.</source>
        <translation>Dodaj %1 do siebie. Napisz wynik.</translation>
    </message>
    <message>
        <source>Add %1 to itself. Carry Tens. Write down the result.</source>
        <translation>Dodaj %1 do siebie. Przenieś dziesiątki. Napisz wynik.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say HALF the last number and subtract TWO. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Ostatnia cyfra jest już za tobą. Po prostu powiedz POŁOWĘ ostatniej cyfry i odejmij DWA. Pomiń resztę. Przenieś dziesiątki. Napisz wynik.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Double the resulting number. Write down the result.</source>
        <translation>Odejmij %1 od DZIESIĘCIU. Podwój otrzymaną liczbę. Napisz wynik.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Ten. Double the resulting number. Since the original number %1 is odd, add FIVE. Write down the result.</source>
        <translation>Najpierw odejmij %1 od dziesięciu. Podwój otrzymaną liczbę. Ponieważ cyfra %1 jest nieparzysta, dodaj PIĘĆ. Napisz wynik.</translation>
    </message>
    <message>
        <source>Subtract %1 from Nine. Double the result. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Odejmij %1 od dziewięciu. Podwój wynik. Dodaj połowę poprzedniej cyfry mnożonej liczby. Pomiń resztę. Przenieś dziesiątki. Napisz wynik.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Nine. Double the result. Since %1 is an odd number, add FIVE. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Najpierw odejmij %1 od dziewięciu. Podwój wynik. Ponieważ %1 jest nieparzyste, dodaj PIĘĆ. Dodaj połowę poprzedniej cyfry mnożonej liczby. Pomiń resztę. Przenieś dziesiątki. Napisz wynik.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number and subtract one. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Ostatnia cyfra jest już za tobą. Po prostu powiedz połowę ostatniej cyfry i odejmij jeden. Pomiń resztę. Przenieś dziesiątki. Napisz wynik.</translation>
    </message>
    <message>
        <source>Subtract %1 from Ten. Write down the result.</source>
        <translation>Odejmij %1 od dziesięciu. Napisz wynik.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Ten. Since %1 is an odd number, add Five. Write down the result.</source>
        <translation>Najpierw odejmij %1 od dziesięciu. Ponieważ %1 jest nieparzyste, dodaj pięć. Napisz wynik.</translation>
    </message>
    <message>
        <source>Subtract %1 from Nine, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Odejmij %1 od dziewięciu, potem dodaj połowę poprzedniej cyfry mnożonej liczby. Pomiń resztę. Przenieś dziesiątki. Napisz wynik.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Nine. Since %1 is an odd number, add Five, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Najpierw odejmij %1 od dziewięciu. Ponieważ %1 jest nieparzyste, dodaj pięć, potem dodaj połowę poprzedniej cyfry mnożonej liczby. Pomiń resztę. Przenieś dziesiątki. Napisz wynik.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number. Drop any fraction. Write down the result.</source>
        <translation>Ostatnia cyfra jest już za tobą. Po prostu powiedz połowę ostatniej cyfry. Pomiń resztę. Napisz wynik.</translation>
    </message>
    <message>
        <source>Since %1 is an even number, write down Zero.</source>
        <translation>Ponieważ %1 jest parzyste, napisz zero.</translation>
    </message>
    <message>
        <source>Since %1 is an odd number, write down Five.</source>
        <translation>Ponieważ %1 jest nieparzyste, napisz pięć.</translation>
    </message>
    <message>
        <source>Since %1 is an even number, say Zero, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.</source>
        <translation>Ponieważ %1 jest parzyste, powiedz zero, potem dodaj połowę poprzedniej cyfry mnożonej liczby. Pomiń resztę. Napisz wynik.</translation>
    </message>
    <message>
        <source>Since %1 is an odd number, say Five, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.</source>
        <translation>Ponieważ %1 jest nieparzyste, powiedz pięć, potem dodaj połowę poprzedniej cyfry mnożonej liczby. Pomiń resztę. Napisz wynik.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say HALF the last number. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Ostatnia cyfra jest już za tobą. Po prostu powiedz POŁOWĘ ostatniej cyfry. Pomiń resztę. Przenieś dziesiątki. Napisz wynik.</translation>
    </message>
    <message>
        <source>Say the number. Write down the result.</source>
        <translation>Powiedz cyfrę. Napisz wynik.</translation>
    </message>
    <message>
        <source>Say the number. Since %1 is an odd number, add FIVE. Write down the result.</source>
        <translation>Powiedz cyfrę. Ponieważ %1 jest nieparzyste, dodaj PIĘĆ. Napisz wynik.</translation>
    </message>
    <message>
        <source>Say the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Powiedz cyfrę. Dodaj połowę poprzedniej cyfry mnożonej liczby. Pomiń resztę. Przenieś dziesiątki. Napisz wynik.</translation>
    </message>
    <message>
        <source>Say the number. Since %1 is an odd number, add FIVE, then add HALF the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Powiedz cyfrę. Ponieważ %1 jest nieparzyste, dodaj PIĘĆ, potem dodaj POŁOWĘ poprzedniej cyfry mnożonej liczby. Pomiń resztę. Przenieś dziesiątki. Napisz wynik.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Ostatnia cyfra jest już za tobą. Po prostu powiedz połowę ostatniej cyfry. Pomiń resztę. Przenieś dziesiątki. Napisz wynik.</translation>
    </message>
    <message>
        <source>Double the number. Write down the result.</source>
        <translation>Podwój cyfrę. Napisz wynik.</translation>
    </message>
    <message>
        <source>Double the number. Since %1 is an odd number, add Five. Write down the result.</source>
        <translation>Podwój cyfrę. Ponieważ %1 jest nieparzyste, dodaj pięć. Napisz wynik.</translation>
    </message>
    <message>
        <source>Double the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Podwój cyfrę. Dodaj połowę poprzedniej cyfry mnożonej liczby. Pomiń resztę. Przenieś dziesiątki. Napisz wynik.</translation>
    </message>
    <message>
        <source>Double the number. Since %1 is an odd number, add Five. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Podwój cyfrę. Ponieważ %1 jest nieparzyste, dodaj pięć. Dodaj połowę poprzedniej cyfry mnożonej liczby. Pomiń resztę. Przenieś dziesiątki. Napisz wynik.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just reduce the last number by TWO. Carry Tens. Write down the result.</source>
        <translation>Ostatnia cyfra jest już za tobą. Po prostu zmniejsz ostatnią cyfrę o DWA. Przenieś dziesiątki. Napisz wynik.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Double the result. Write down the result.</source>
        <translation>Odejmij %1 od DZIESIĘCIU. Podwój wynik. Napisz wynik.</translation>
    </message>
    <message>
        <source>Subtract %1 from NINE. Double the result. Add the preceding number of the multiplicand. Carry Tens. Write down the result.</source>
        <translation>Odejmij %1 od DZIEWIĘCIU. Podwój wynik. Dodaj poprzednią cyfrę mnożonej liczby. Przenieś dziesiątki. Napisz wynik.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Say the last number. Reduce it by ONE. Carry Tens. Write down the result.</source>
        <translation>Ostatnia cyfra jest już za tobą. Powiedz ostatnią cyfrę. Zmniejsz ją o JEDEN. Przenieś dziesiątki. Napisz wynik.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Write down the result.</source>
        <translation>Odejmij %1 od DZIESIĘCIU. Napisz wynik.</translation>
    </message>
    <message>
        <source>Subtract %1 from NINE. Add the preceding number of the multiplicand. Carry Tens. Write down the result.</source>
        <translation>Odejmij %1 od DZIEWIĘCIU. Dodaj poprzednią cyfrę mnożonej liczby. Przenieś dziesiątki. Napisz wynik.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest poprawną liczbą całkowitą</translation>
    </message>
    <message>
        <source>Rule for Zero:</source>
        <translation>Reguła dla zera:</translation>
    </message>
    <message>
        <source>Zero times any number is Zero!</source>
        <translation>Zero razy dowolna liczba to zero!</translation>
    </message>
    <message>
        <source>Rule for One:</source>
        <translation>Reguła dla jedynki:</translation>
    </message>
    <message>
        <source>Simply copy down the number unchanged!</source>
        <translation>Po prostu przepisz liczbę bez zmian!</translation>
    </message>
    <message>
        <source>Rule for Two:</source>
        <translation>Reguła dla dwójki:</translation>
    </message>
    <message>
        <source>Add each digit of the multiplicand to itself. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Dodaj każdą cyfrę mnożonej liczby do niej samej. Dodaj „przeniesione dziesiątki”. Napisz wynik.</translation>
    </message>
    <message>
        <source>Rule for Three:</source>
        <translation>Reguła dla trójki:</translation>
    </message>
    <message>
        <source>First step:</source>
        <translation>Pierwszy krok:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Double the result. If the original number is Odd, add FIVE. Write down the result.</source>
        <translation>Odejmij pierwszą cyfrę mnożonej liczby od DZIESIĘCIU. Podwój wynik. Jeśli ta cyfra jest nieparzysta, dodaj PIĘĆ. Napisz wynik.</translation>
    </message>
    <message>
        <source>Middle steps:</source>
        <translation>Środkowe kroki:</translation>
    </message>
    <message>
        <source>Subtract each middle number from NINE. Double the result. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Do this to the last number of the multiplicand.</source>
        <translation>Odejmij każdą środkową cyfrę od DZIEWIĘCIU. Podwój wynik. Dodaj POŁOWĘ sąsiada bez reszty. Jeśli ta cyfra jest nieparzysta, dodaj PIĘĆ. Zrób tak aż do ostatniej cyfry mnożonej liczby.</translation>
    </message>
    <message>
        <source>Last step:</source>
        <translation>Ostatni krok:</translation>
    </message>
    <message>
        <source>Take HALF the last number and reduce it by TWO. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Weź POŁOWĘ ostatniej cyfry i zmniejsz ją o DWA. Dodaj „przeniesione dziesiątki”. Napisz wynik.</translation>
    </message>
    <message>
        <source>Rule for Four:</source>
        <translation>Reguła dla czwórki:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. If the original number is Odd, add FIVE. Write down the result.</source>
        <translation>Odejmij pierwszą cyfrę mnożonej liczby od DZIESIĘCIU. Jeśli ta cyfra jest nieparzysta, dodaj PIĘĆ. Napisz wynik.</translation>
    </message>
    <message>
        <source>Subtract each number from NINE. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Do this to the last number. Add carried tens. Write down the result.</source>
        <translation>Odejmij każdą cyfrę od DZIEWIĘCIU. Dodaj POŁOWĘ sąsiada bez reszty. Jeśli ta cyfra jest nieparzysta, dodaj PIĘĆ. Zrób tak aż do ostatniej cyfry. Dodaj przeniesione dziesiątki. Napisz wynik.</translation>
    </message>
    <message>
        <source>Take HALF of the left-hand number, and subtract ONE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Weź POŁOWĘ cyfry po lewej i odejmij JEDEN. Dodaj „przeniesione dziesiątki”. Napisz wynik.</translation>
    </message>
    <message>
        <source>Rule for Five:</source>
        <translation>Reguła dla piątki:</translation>
    </message>
    <message>
        <source>Just LOOK at the number to see if it is Odd or Even.</source>
        <translation>Po prostu POPATRZ na cyfrę, czy jest nieparzysta, czy parzysta.</translation>
    </message>
    <message>
        <source>If the original number is even, say ZERO, but if the original number is Odd, say FIVE.</source>
        <translation>Jeśli cyfra jest parzysta, powiedz ZERO, a jeśli jest nieparzysta, powiedz PIĘĆ.</translation>
    </message>
    <message>
        <source>Add HALF of the neighbor without the fractions. Write down the result</source>
        <translation>Dodaj POŁOWĘ sąsiada bez reszty. Napisz wynik</translation>
    </message>
    <message>
        <source>Interestingly, there will never be &quot;carried tens&quot; in this rule.</source>
        <translation>Ciekawe, że w tej regule nigdy nie ma „przeniesionych dziesiątek”.</translation>
    </message>
    <message>
        <source>Rule for Six:</source>
        <translation>Reguła dla szóstki:</translation>
    </message>
    <message>
        <source>Take each number of the multiplicand in turn. Add HALF the neighbor. If the original number is Odd, add FIVE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Bierz po kolei każdą cyfrę mnożonej liczby. Dodaj POŁOWĘ sąsiada. Jeśli ta cyfra jest nieparzysta, dodaj PIĘĆ. Dodaj „przeniesione dziesiątki”. Napisz wynik.</translation>
    </message>
    <message>
        <source>Rule for Seven:</source>
        <translation>Reguła dla siódemki:</translation>
    </message>
    <message>
        <source>Take each number of the multiplicand in turn.</source>
        <translation>Bierz po kolei każdą cyfrę mnożonej liczby.</translation>
    </message>
    <message>
        <source>Double it. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Podwój ją. Dodaj POŁOWĘ sąsiada bez reszty. Jeśli ta cyfra jest nieparzysta, dodaj PIĘĆ. Dodaj „przeniesione dziesiątki”. Napisz wynik.</translation>
    </message>
    <message>
        <source>Rule for Eight:</source>
        <translation>Reguła dla ósemki:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Double the result. Write down the result.</source>
        <translation>Odejmij pierwszą cyfrę mnożonej liczby od DZIESIĘCIU. Podwój wynik. Napisz wynik.</translation>
    </message>
    <message>
        <source>Subtract each following number from NINE. Double the result. Add the WHOLE neighbor. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Odejmij każdą następną cyfrę od DZIEWIĘCIU. Podwój wynik. Dodaj CAŁEGO sąsiada. Dodaj „przeniesione dziesiątki”. Napisz wynik.</translation>
    </message>
    <message>
        <source>Do this to the left-hand number as well.</source>
        <translation>Zrób tak również z cyfrą po lewej.</translation>
    </message>
    <message>
        <source>Take the left-hand number, and reduce it by TWO. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Weź cyfrę po lewej i zmniejsz ją o DWA. Dodaj „przeniesione dziesiątki”. Napisz wynik.</translation>
    </message>
    <message>
        <source>Rule for Nine:</source>
        <translation>Reguła dla dziewiątki:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Write down the result.</source>
        <translation>Odejmij pierwszą cyfrę mnożonej liczby od DZIESIĘCIU. Napisz wynik.</translation>
    </message>
    <message>
        <source>Subtract each number from NINE. Add the WHOLE neighbor. Write down the result.</source>
        <translation>Odejmij każdą cyfrę od DZIEWIĘCIU. Dodaj CAŁEGO sąsiada. Napisz wynik.</translation>
    </message>
    <message>
        <source>Take the left hand number and reduce it by ONE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Weź cyfrę po lewej i zmniejsz ją o JEDEN. Dodaj „przeniesione dziesiątki”. Napisz wynik.</translation>
    </message>
    <message>
        <source>Zero times any number is zero: the product is 0.</source>
        <translation>Zero razy dowolna liczba to zero: iloczyn to 0.</translation>
    </message>
    <message>
        <source>Copy each digit of the multiplicand, from the right. There are no carried tens.</source>
        <translation>Przepisz każdą cyfrę mnożonej liczby, od prawej. Nie ma przeniesionych dziesiątek.</translation>
    </message>
    <message>
        <source>Each step, from the right: double the digit and add the carried tens.</source>
        <translation>Każdy krok, od prawej: podwój cyfrę i dodaj przeniesione dziesiątki.</translation>
    </message>
    <message>
        <source>Last step: write the carried tens.</source>
        <translation>Ostatni krok: napisz przeniesione dziesiątki.</translation>
    </message>
    <message>
        <source>Write the last digit of each result and carry its tens to the next step.</source>
        <translation>Napisz ostatnią cyfrę każdego wyniku, a jego dziesiątki przenieś do następnego kroku.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten and double. If the digit is odd, add five.</source>
        <translation>Pierwszy krok: odejmij cyfrę od dziesięciu i podwój. Jeśli cyfra jest nieparzysta, dodaj pięć.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine and double. If the digit is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Środkowe kroki: odejmij cyfrę od dziewięciu i podwój. Jeśli cyfra jest nieparzysta, dodaj pięć. Dodaj połowę sąsiada, bez reszty. Dodaj przeniesione dziesiątki.</translation>
    </message>
    <message>
        <source>Last step: take half of the neighbor, dropping the fraction, subtract two and add the carried tens.</source>
        <translation>Ostatni krok: weź połowę sąsiada, bez reszty, odejmij dwa i dodaj przeniesione dziesiątki.</translation>
    </message>
    <message>
        <source>The neighbor is the digit on the right. Write the last digit of each result and carry its tens to the next step.</source>
        <translation>Sąsiad to cyfra po prawej. Napisz ostatnią cyfrę każdego wyniku, a jego dziesiątki przenieś do następnego kroku.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten. If the digit is odd, add five.</source>
        <translation>Pierwszy krok: odejmij cyfrę od dziesięciu. Jeśli cyfra jest nieparzysta, dodaj pięć.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine. If the digit is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Środkowe kroki: odejmij cyfrę od dziewięciu. Jeśli cyfra jest nieparzysta, dodaj pięć. Dodaj połowę sąsiada, bez reszty. Dodaj przeniesione dziesiątki.</translation>
    </message>
    <message>
        <source>Last step: take half of the neighbor, dropping the fraction, subtract one and add the carried tens.</source>
        <translation>Ostatni krok: weź połowę sąsiada, bez reszty, odejmij jeden i dodaj przeniesione dziesiątki.</translation>
    </message>
    <message>
        <source>Each step, from the right: start with five if the digit is odd, with zero if it is even. Add half of the neighbor, dropping the fraction.</source>
        <translation>Każdy krok, od prawej: zacznij od pięciu, jeśli cyfra jest nieparzysta, od zera, jeśli jest parzysta. Dodaj połowę sąsiada, bez reszty.</translation>
    </message>
    <message>
        <source>Last step: write half of the neighbor, dropping the fraction.</source>
        <translation>Ostatni krok: napisz połowę sąsiada, bez reszty.</translation>
    </message>
    <message>
        <source>The neighbor is the digit on the right. There are never carried tens.</source>
        <translation>Sąsiad to cyfra po prawej. Nigdy nie ma przeniesionych dziesiątek.</translation>
    </message>
    <message>
        <source>Each step, from the right: take the digit. If it is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Każdy krok, od prawej: weź cyfrę. Jeśli jest nieparzysta, dodaj pięć. Dodaj połowę sąsiada, bez reszty. Dodaj przeniesione dziesiątki.</translation>
    </message>
    <message>
        <source>Last step: take half of the neighbor, dropping the fraction, and add the carried tens.</source>
        <translation>Ostatni krok: weź połowę sąsiada, bez reszty, i dodaj przeniesione dziesiątki.</translation>
    </message>
    <message>
        <source>Each step, from the right: double the digit. If it is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Każdy krok, od prawej: podwój cyfrę. Jeśli jest nieparzysta, dodaj pięć. Dodaj połowę sąsiada, bez reszty. Dodaj przeniesione dziesiątki.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten and double.</source>
        <translation>Pierwszy krok: odejmij cyfrę od dziesięciu i podwój.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine and double. Add the whole neighbor and the carried tens.</source>
        <translation>Środkowe kroki: odejmij cyfrę od dziewięciu i podwój. Dodaj całego sąsiada i przeniesione dziesiątki.</translation>
    </message>
    <message>
        <source>Last step: take the neighbor, subtract two and add the carried tens.</source>
        <translation>Ostatni krok: weź sąsiada, odejmij dwa i dodaj przeniesione dziesiątki.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten.</source>
        <translation>Pierwszy krok: odejmij cyfrę od dziesięciu.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine. Add the whole neighbor and the carried tens.</source>
        <translation>Środkowe kroki: odejmij cyfrę od dziewięciu. Dodaj całego sąsiada i przeniesione dziesiątki.</translation>
    </message>
    <message>
        <source>Last step: take the neighbor, subtract one and add the carried tens.</source>
        <translation>Ostatni krok: weź sąsiada, odejmij jeden i dodaj przeniesione dziesiątki.</translation>
    </message>
    <message>
        <source>You forgot the carried ten.</source>
        <translation>Brakuje przeniesionej dziesiątki.</translation>
    </message>
    <message>
        <source>You forgot to add five for an odd digit.</source>
        <translation>Brakuje pięciu dla nieparzystej cyfry.</translation>
    </message>
    <message>
        <source>Take half of the neighbor, not the whole neighbor.</source>
        <translation>Weź połowę sąsiada, nie całego sąsiada.</translation>
    </message>
    <message>
        <source>Drop the fraction when you halve.</source>
        <translation>Pomiń resztę, kiedy dzielisz na pół.</translation>
    </message>
    <message>
        <source>Subtract from nine here, not from ten.</source>
        <translation>Tutaj odejmij od dziewięciu, nie od dziesięciu.</translation>
    </message>
    <message>
        <source>Subtract from ten here, not from nine.</source>
        <translation>Tutaj odejmij od dziesięciu, nie od dziewięciu.</translation>
    </message>
    <message>
        <source>Write only the last digit of the result.</source>
        <translation>Napisz tylko ostatnią cyfrę wyniku.</translation>
    </message>
    <message>
        <source>Add five only when the digit is odd.</source>
        <translation>Dodaj pięć tylko wtedy, gdy cyfra jest nieparzysta.</translation>
    </message>
    <message>
        <source>Remember to subtract in the last step.</source>
        <translation>Pamiętaj, żeby odjąć w ostatnim kroku.</translation>
    </message>
    <message>
        <source>Work the step out; the neighbor is only part of it.</source>
        <translation>Wykonaj cały krok; sąsiad to tylko jego część.</translation>
    </message>
    <message>
        <source>Forgot the carried ten</source>
        <translation>Zapomniana przeniesiona dziesiątka</translation>
    </message>
    <message>
        <source>Forgot to add five for an odd digit</source>
        <translation>Zapomniane dodanie pięciu do nieparzystej cyfry</translation>
    </message>
    <message>
        <source>Took the whole neighbor, not half of it</source>
        <translation>Wzięty cały sąsiad, a nie jego połowa</translation>
    </message>
    <message>
        <source>Kept the fraction when halving</source>
        <translation>Zostawiona reszta przy dzieleniu na pół</translation>
    </message>
    <message>
        <source>Subtracted from ten where nine was due</source>
        <translation>Odejmowanie od dziesięciu zamiast od dziewięciu</translation>
    </message>
    <message>
        <source>Subtracted from nine where ten was due</source>
        <translation>Odejmowanie od dziewięciu zamiast od dziesięciu</translation>
    </message>
    <message>
        <source>Wrote more than the last digit of the result</source>
        <translation>Napisane więcej niż ostatnia cyfra wyniku</translation>
    </message>
    <message>
        <source>Added five for an even digit</source>
        <translation>Dodane pięć do parzystej cyfry</translation>
    </message>
    <message>
        <source>Forgot to subtract in the last step</source>
        <translation>Zapomniane odejmowanie w ostatnim kroku</translation>
    </message>
    <message>
        <source>Wrote the neighbor instead of working the step</source>
        <translation>Napisany sąsiad zamiast wykonania kroku</translation>
    </message>
    <message>
        <source>%1 is odd. Write five.</source>
        <translation>%1 jest nieparzyste. Napisz pięć.</translation>
    </message>
    <message>
        <source>take %1</source>
        <translation>weź %1</translation>
    </message>
    <message>
        <source>subtract %1 from nine</source>
        <translation>odejmij %1 od dziewięciu</translation>
    </message>
    <message>
        <source>subtract %1 from ten</source>
        <translation>odejmij %1 od dziesięciu</translation>
    </message>
    <message>
        <source>double</source>
        <translation>podwój</translation>
    </message>
    <message>
        <source>%1 is even, so no five</source>
        <translation>%1 jest parzyste, więc bez pięciu</translation>
    </message>
    <message>
        <source>add five because %1 is odd</source>
        <translation>dodaj pięć, bo %1 jest nieparzyste</translation>
    </message>
    <message>
        <source>take five because %1 is odd</source>
        <translation>weź pięć, bo %1 jest nieparzyste</translation>
    </message>
    <message>
        <source>add half of %1 dropping the fraction</source>
        <translation>dodaj połowę z %1 bez reszty</translation>
    </message>
    <message>
        <source>add half of %1</source>
        <translation>dodaj połowę z %1</translation>
    </message>
    <message>
        <source>write half of %1 dropping the fraction</source>
        <translation>napisz połowę z %1 bez reszty</translation>
    </message>
    <message>
        <source>write half of %1</source>
        <translation>napisz połowę z %1</translation>
    </message>
    <message>
        <source>take half of %1 dropping the fraction</source>
        <translation>weź połowę z %1 bez reszty</translation>
    </message>
    <message>
        <source>take half of %1</source>
        <translation>weź połowę z %1</translation>
    </message>
    <message>
        <source>add the whole neighbor %1</source>
        <translation>dodaj całego sąsiada %1</translation>
    </message>
    <message>
        <source>write the neighbor %1</source>
        <translation>napisz sąsiada %1</translation>
    </message>
    <message>
        <source>take the neighbor %1</source>
        <translation>weź sąsiada %1</translation>
    </message>
    <message>
        <source>subtract %1</source>
        <translation>odejmij %1</translation>
    </message>
    <message>
        <source>add the carried ten 1</source>
        <translation>dodaj przeniesioną dziesiątkę 1</translation>
    </message>
    <message>
        <source>add the carried tens %1</source>
        <translation>dodaj przeniesione dziesiątki %1</translation>
    </message>
    <message>
        <source>write the carried ten 1</source>
        <translation>napisz przeniesioną dziesiątkę 1</translation>
    </message>
    <message>
        <source>write the carried tens %1</source>
        <translation>napisz przeniesione dziesiątki %1</translation>
    </message>
    <message>
        <source>Zero times any number is zero.</source>
        <translation>Zero razy dowolna liczba to zero.</translation>
    </message>
    <message>
        <source>There is nothing to add here.</source>
        <translation>Tutaj nie ma nic do dodania.</translation>
    </message>
    <message>
        <source>The number is %1.</source>
        <translation>Cyfra to %1.</translation>
    </message>
    <message>
        <source>%1 is odd: %2 + 5 = %3.</source>
        <translation>%1 jest nieparzyste: %2 + 5 = %3.</translation>
    </message>
    <message>
        <source>%1 is odd: five.</source>
        <translation>%1 jest nieparzyste: pięć.</translation>
    </message>
    <message>
        <source>%1 is even: no five.</source>
        <translation>%1 jest parzyste: bez pięciu.</translation>
    </message>
    <message>
        <source>Half of %1 is %2.</source>
        <translation>Połowa z %1 to %2.</translation>
    </message>
    <message>
        <source>Half of %1 is %2: %3 + %2 = %4.</source>
        <translation>Połowa z %1 to %2: %3 + %2 = %4.</translation>
    </message>
    <message>
        <source>The neighbor is %1.</source>
        <translation>Sąsiad to %1.</translation>
    </message>
    <message>
        <source>The carried ten is 1.</source>
        <translation>Przeniesiona dziesiątka to 1.</translation>
    </message>
    <message>
        <source>The carried tens are %1.</source>
        <translation>Przeniesione dziesiątki to %1.</translation>
    </message>
    <message>
        <source>Which digit do you write?</source>
        <translation>Którą cyfrę piszesz?</translation>
    </message>
    <message>
        <source>Write %1.</source>
        <translation>Napisz %1.</translation>
    </message>
</context>
<context>
    <name>workpage</name>
    <message>
        <source>units</source>
        <translation>jedności</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>dziesiątek</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>setek</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>tysięcy</translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation>dziesiątek tysięcy</translation>
    </message>
    <message>
        <source>place %1</source>
        <translation>miejsca %1</translation>
    </message>
</context>
<context>
    <name>workpage::WorkPageView</name>
    <message>
        <source>Carried tens from the %1 digit</source>
        <translation>Przeniesione dziesiątki z cyfry %1</translation>
    </message>
    <message>
        <source>Whole answer</source>
        <translation>Cała odpowiedź</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Znacznik</translation>
    </message>
    <message>
        <source>Marker on the %1 digit, %2</source>
        <translation>Znacznik na cyfrze %1, %2</translation>
    </message>
    <message>
        <source>Not right, try again</source>
        <translation>Źle, spróbuj jeszcze raz</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Rings the multiplicand digit being worked on</source>
        <translation>Zakreśla cyfrę mnożonej liczby, nad którą się pracuje</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <comment>label above the cells</comment>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <comment>label above the cell</comment>
        <translation>Razy</translation>
    </message>
    <message>
        <source>Product</source>
        <comment>label above the cells</comment>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Multiplicand, %1 digit</source>
        <translation>Liczba, cyfra %1</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Mnożnik</translation>
    </message>
    <message>
        <source>The tens this step carries to the next digit on the left</source>
        <translation>Dziesiątki, które ten krok przenosi do następnej cyfry po lewej</translation>
    </message>
    <message>
        <source>Product, %1 digit</source>
        <translation>Wynik, cyfra %1</translation>
    </message>
    <message>
        <source>Shown while Help, Show Answer is checked</source>
        <translation>Widoczne, gdy zaznaczone jest Pomoc, Pokaż odpowiedź</translation>
    </message>
    <message>
        <source>Advice and rule</source>
        <translation>Rada i reguła</translation>
    </message>
    <message>
        <source>Step by step advice</source>
        <translation>Rada krok po kroku</translation>
    </message>
    <message>
        <source>What to do for the product digit being written</source>
        <translation>Co zrobić z cyfrą wyniku, którą się pisze</translation>
    </message>
    <message>
        <source>Divider between advice and rule</source>
        <translation>Przegroda między radą a regułą</translation>
    </message>
    <message>
        <source>Complete algorithm</source>
        <translation>Cały sposób</translation>
    </message>
    <message>
        <source>The whole rule for the multiplier</source>
        <translation>Cała reguła dla mnożnika</translation>
    </message>
</context>
<context>
    <name>worksheet</name>
    <message>
        <source>Choose at least one multiplier.</source>
        <translation>Wybierz co najmniej jeden mnożnik.</translation>
    </message>
    <message>
        <source>A multiplier must be a digit from 0 to 9, not %1.</source>
        <translation>Mnożnik musi być cyfrą od 0 do 9, a nie %1.</translation>
    </message>
    <message>
        <source>The number of digits must lie between 1 and 4.</source>
        <translation>Liczba cyfr musi wynosić od 1 do 4.</translation>
    </message>
    <message>
        <source>The number of problems must be from 1 to %1, not %2.</source>
        <translation>Liczba działań musi wynosić od 1 do %1, a nie %2.</translation>
    </message>
    <message>
        <source>These multipliers and digits allow only %1 different problems, not %2.</source>
        <translation>Te mnożniki i cyfry pozwalają tylko na %1 różnych działań, a nie %2.</translation>
    </message>
</context>
<context>
    <name>worksheet::WorksheetDialog</name>
    <message>
        <source>Worksheet</source>
        <translation>Karta pracy</translation>
    </message>
    <message>
        <source>Multipliers</source>
        <translation>Mnożniki</translation>
    </message>
    <message>
        <source>Multiplier %1</source>
        <translation>Mnożnik %1</translation>
    </message>
    <message>
        <source>The current &amp;lesson&apos;s</source>
        <translation>Z bieżącej &amp;lekcji</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>With the answer &amp;key</source>
        <translation>Z &amp;odpowiedziami</translation>
    </message>
    <message>
        <source>Multiplicand &amp;digits:</source>
        <translation>&amp;Cyfry liczby:</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Działania:</translation>
    </message>
    <message>
        <source>Fewest multiplicand digits</source>
        <translation>Najmniej cyfr liczby</translation>
    </message>
    <message>
        <source>Most multiplicand digits</source>
        <translation>Najwięcej cyfr liczby</translation>
    </message>
    <message>
        <source>Number of problems</source>
        <translation>Liczba działań</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Podgląd...</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Zapisz jako PDF...</translation>
    </message>
    <message>
        <source>&amp;New Problems</source>
        <translation>&amp;Nowe działania</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Save Worksheet</source>
        <translation>Zapisz kartę pracy</translation>
    </message>
    <message>
        <source>worksheet.pdf</source>
        <translation>karta-pracy.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
</context>
</TS>
