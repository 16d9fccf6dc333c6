<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>QObject</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication: %1</source>
        <translation>Moltiplicazione Zembrisk: %1</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>scheda</translation>
    </message>
    <message>
        <source>Name: %1   Date: %2</source>
        <translation>Nome: %1   Data: %2</translation>
    </message>
    <message>
        <source>rule cards</source>
        <translation>schede delle regole</translation>
    </message>
    <message>
        <source>answer key</source>
        <translation>soluzioni</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication worksheet</source>
        <translation>Scheda di esercizi di Moltiplicazione Zembrisk</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>none yet</source>
        <translation>ancora nessuno</translation>
    </message>
    <message>
        <source>%L1 min</source>
        <translation>%L1 min</translation>
    </message>
    <message>
        <source>%L1 h %2 min</source>
        <translation>%L1 h %2 min</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication: report for %1 — %2</source>
        <translation>Moltiplicazione Zembrisk: resoconto di %1 — %2</translation>
    </message>
    <message>
        <source>First step</source>
        <translation>Primo passo</translation>
    </message>
    <message>
        <source>Middle steps</source>
        <translation>Passi di mezzo</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>Ultimo passo</translation>
    </message>
    <message>
        <source>One-digit product</source>
        <translation>Prodotto di una cifra</translation>
    </message>
    <message>
        <source>x %1</source>
        <translation>x %1</translation>
    </message>
    <message>
        <source>Nothing written yet.</source>
        <translation>Ancora niente di scritto.</translation>
    </message>
    <message>
        <source>Problems: %L1, solved: %L2. Time spent: %3.</source>
        <translation>Calcoli: %L1, risolti: %L2. Tempo impiegato: %3.</translation>
    </message>
    <message>
        <source>Lessons done: %1. Passed: %2.</source>
        <translation>Lezioni fatte: %1. Superate: %2.</translation>
    </message>
    <message>
        <source>Steps learned: %1 of %2.</source>
        <translation>Passi imparati: %1 su %2.</translation>
    </message>
    <message>
        <source>Mastery map: how often the first digit written was right</source>
        <translation>Mappa dei progressi: quante volte la prima cifra scritta era giusta</translation>
    </message>
    <message>
        <source>First digits right, by day</source>
        <translation>Prime cifre giuste, giorno per giorno</translation>
    </message>
    <message>
        <source>Slips found most often</source>
        <translation>Sviste trovate più spesso</translation>
    </message>
    <message>
        <source>No slip found so far.</source>
        <translation>Finora nessuna svista trovata.</translation>
    </message>
    <message>
        <source>%L1 × %2</source>
        <translation>%L1 × %2</translation>
    </message>
    <message>
        <source>Work from the teacher</source>
        <translation>Compiti dell&apos;insegnante</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Da fare:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Done:</source>
        <translation>Fatti:</translation>
    </message>
    <message>
        <source>class %1</source>
        <translation>classe %1</translation>
    </message>
    <message>
        <source>Pupils: %L1. Problems: %L2, solved: %L3.</source>
        <translation>Alunni: %L1. Calcoli: %L2, risolti: %L3.</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alunni</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Visto l&apos;ultima volta</translation>
    </message>
    <message>
        <source>Lessons done</source>
        <translation>Lezioni fatte</translation>
    </message>
    <message>
        <source>First digits right</source>
        <translation>Prime cifre giuste</translation>
    </message>
    <message>
        <source>Slip most often</source>
        <translation>Svista più frequente</translation>
    </message>
    <message>
        <source>never</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Mastery map of the class</source>
        <translation>Mappa dei progressi della classe</translation>
    </message>
    <message>
        <source>There is no pupil called %1.</source>
        <translation>Non c&apos;è nessun alunno che si chiama %1.</translation>
    </message>
    <message>
        <source>%1 (not done: %2)</source>
        <translation>%1 (non fatto da: %2)</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication report for %1</source>
        <translation>Resoconto di Moltiplicazione Zembrisk per %1</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication report for class %1</source>
        <translation>Resoconto di Moltiplicazione Zembrisk per la classe %1</translation>
    </message>
</context>
<context>
    <name>TfAbout</name>
    <message>
        <source>About Zembrisk Math</source>
        <translation>Informazioni su Calcolo Zembrisk</translation>
    </message>
    <message>
        <source>Zembrisk Math</source>
        <translation>Calcolo Zembrisk</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Apre %1 nel browser web</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Pulsanti</translation>
    </message>
</context>
<context>
    <name>TfCorrect</name>
    <message>
        <source>Correct!</source>
        <translation>Giusto!</translation>
    </message>
    <message>
        <source>Well done picture</source>
        <translation>Immagine: bravo</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Pulsanti</translation>
    </message>
</context>
<context>
    <name>TfMain</name>
    <message>
        <source>Zembrisk Multiplication</source>
        <translation>Moltiplicazione Zembrisk</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Story page</source>
        <translation>Pagina della storia</translation>
    </message>
    <message>
        <source>Work page</source>
        <translation>Pagina di lavoro</translation>
    </message>
    <message>
        <source>Multi-digit page</source>
        <translation>Pagina a più cifre</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra dei menu</translation>
    </message>
    <message>
        <source>&amp;Story Page</source>
        <translation>&amp;Pagina della storia</translation>
    </message>
    <message>
        <source>&amp;Work Page</source>
        <translation>Pagina di &amp;lavoro</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Show Answer</source>
        <translation>&amp;Mostra la risposta</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Esercizi</translation>
    </message>
    <message>
        <source>&amp;Next Problem</source>
        <translation>&amp;Calcolo successivo</translation>
    </message>
    <message>
        <source>&amp;Lessons...</source>
        <translation>&amp;Lezioni...</translation>
    </message>
    <message>
        <source>&amp;Explain Steps</source>
        <translation>&amp;Spiega i passi</translation>
    </message>
    <message>
        <source>P&amp;upil...</source>
        <translation>Al&amp;unno...</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>P&amp;rogress...</source>
        <translation>P&amp;rogressi...</translation>
    </message>
    <message>
        <source>&amp;Class...</source>
        <translation>Cl&amp;asse...</translation>
    </message>
    <message>
        <source>&amp;Worksheet...</source>
        <translation>Sc&amp;heda di esercizi...</translation>
    </message>
    <message>
        <source>P&amp;upil: %1...</source>
        <translation>Al&amp;unno: %1...</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>Leggi ad alta &amp;voce</translation>
    </message>
    <message>
        <source>Read A&amp;gain</source>
        <translation>Leggi di &amp;nuovo</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Rimpicciolisci</translation>
    </message>
    <message>
        <source>&amp;Tutor&apos;s Language</source>
        <translation>Lin&amp;gua del programma</translation>
    </message>
    <message>
        <source>&amp;Same as the Computer</source>
        <translation>&amp;Come il computer</translation>
    </message>
    <message>
        <source>The tutor will follow the computer&apos;s language when it starts again.</source>
        <translation>Il programma seguirà la lingua del computer dal prossimo avvio.</translation>
    </message>
    <message>
        <source>The tutor will speak %1 when it starts again.</source>
        <translation>Il programma parlerà %1 dal prossimo avvio.</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>A pencil writing a product</source>
        <translation>Una matita che scrive un prodotto</translation>
    </message>
    <message>
        <source>A worked multiplication on coloured tiles</source>
        <translation>Una moltiplicazione svolta su tessere colorate</translation>
    </message>
    <message>
        <source>The maker</source>
        <translation>L&apos;autore</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Apre %1 nel browser web</translation>
    </message>
    <message>
        <source>The story</source>
        <translation>La storia</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>A tutor for rapid multiplication by a one-digit number.</source>
        <translation>Un esercitatore per la moltiplicazione rapida per un numero di una cifra.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra l&apos;aiuto sulle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
    <message>
        <source>Makes the practice problems reproducible: the same seed poses the same problems.</source>
        <translation>Rende ripetibili i calcoli di esercizio: lo stesso seme propone gli stessi calcoli.</translation>
    </message>
    <message>
        <source>Starts lesson N (1 to %1) on the work page.</source>
        <translation>Avvia la lezione N (da 1 a %1) sulla pagina di lavoro.</translation>
    </message>
    <message>
        <source>Writes a worksheet to the PDF file FILE and ends; no window opens.</source>
        <translation>Scrive una scheda di esercizi nel file PDF FILE e termina; non si apre nessuna finestra.</translation>
    </message>
    <message>
        <source>The worksheet&apos;s multipliers, such as 7,8 or 2-9 (default 2-9).</source>
        <translation>I moltiplicatori della scheda, come 7,8 o 2-9 (predefinito 2-9).</translation>
    </message>
    <message>
        <source>The number of multiplicand digits, such as 3 or 2-4 (default 1-4).</source>
        <translation>Il numero di cifre del numero da moltiplicare, come 3 o 2-4 (predefinito 1-4).</translation>
    </message>
    <message>
        <source>The number of problems, 1 to %1 (default %2).</source>
        <translation>Il numero di calcoli, da 1 a %1 (predefinito %2).</translation>
    </message>
    <message>
        <source>Leaves the answer key out of the worksheet.</source>
        <translation>Lascia fuori dalla scheda le soluzioni.</translation>
    </message>
    <message>
        <source>Chooses the pupil NAME, adding them when new: their work is recorded.</source>
        <translation>Sceglie l&apos;alunno NAME, aggiungendolo se è nuovo: il suo lavoro viene registrato.</translation>
    </message>
    <message>
        <source>Keeps the records in the SQLite file FILE instead of the user&apos;s data folder, or sends them to the class server postgresql://USER@HOST:PORT/DATABASE.</source>
        <translation>Tiene i risultati nel file SQLite FILE invece che nella cartella dei dati dell&apos;utente, oppure li invia al server della classe postgresql://USER@HOST:PORT/DATABASE.</translation>
    </message>
    <message>
        <source>Writes every digit recorded for the pupil (--pupil) to the CSV file FILE and ends; no window opens.</source>
        <translation>Scrive ogni cifra registrata per l&apos;alunno (--pupil) nel file CSV FILE e termina; non si apre nessuna finestra.</translation>
    </message>
    <message>
        <source>Writes one row per problem recorded for the pupil (--pupil), or for the class (--class), to the CSV file FILE and ends; no window opens.</source>
        <translation>Scrive una riga per ogni calcolo registrato per l&apos;alunno (--pupil), o per la classe (--class), nel file CSV FILE e termina; non si apre nessuna finestra.</translation>
    </message>
    <message>
        <source>Writes everything kept about the pupil (--pupil), one CSV file per table, into the new or empty folder FOLDER and ends; of a class&apos;s pupil with --class and --class-name.</source>
        <translation>Scrive tutto ciò che è conservato sull&apos;alunno (--pupil), un file CSV per tabella, nella cartella nuova o vuota FOLDER e termina; per un alunno di una classe con --class e --class-name.</translation>
    </message>
    <message>
        <source>Writes the report of the pupil (--pupil), or of the class (--class), to the PDF file FILE and ends; no window opens.</source>
        <translation>Scrive il resoconto dell&apos;alunno (--pupil), o della classe (--class), nel file PDF FILE e termina; non si apre nessuna finestra.</translation>
    </message>
    <message>
        <source>Opens the teacher&apos;s view of the class whose records are on the server ADDRESS (postgresql://USER@HOST:PORT/DATABASE) instead of the tutor.</source>
        <translation>Apre la vista dell&apos;insegnante sulla classe i cui risultati sono sul server ADDRESS (postgresql://USER@HOST:PORT/DATABASE) invece dell&apos;esercitatore.</translation>
    </message>
    <message>
        <source>The class NAME of the school whose records are on the class server (--class, or --database with --pupil); a teacher&apos;s new class is made.</source>
        <translation>La classe NAME della scuola i cui risultati sono sul server della classe (--class, oppure --database con --pupil); viene creata una nuova classe dell&apos;insegnante.</translation>
    </message>
    <message>
        <source>Adds the pupil NAME to the class (--class with --class-name) and prints the code they sign in with, and ends.</source>
        <translation>Aggiunge l&apos;alunno NAME alla classe (--class con --class-name), stampa il codice con cui accede e termina.</translation>
    </message>
    <message>
        <source>Makes the school&apos;s records on the server ADDRESS, or brings them up to date (a class&apos;s records among them), as the school&apos;s administrator, and ends.</source>
        <translation>Crea i dati della scuola sul server ADDRESS, o li aggiorna (compresi quelli di una classe), come amministratore della scuola, e termina.</translation>
    </message>
    <message>
        <source>Shows the program in the language CODE, such as de, es, fr or en, instead of the system&apos;s language.</source>
        <translation>Mostra il programma nella lingua CODE, come de, es, fr, it o en, invece della lingua del sistema.</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licenza GPLv3+: GNU GPL versione 3 o successiva &lt;https://gnu.org/licenses/gpl.html&gt;.
Questo è software libero: sei libero di modificarlo e ridistribuirlo.
Non c&apos;è ALCUNA GARANZIA, nei limiti consentiti dalla legge.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <translation>Il seme deve essere un numero intero da 0 a 4294967295, non &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The lesson must be a number from 1 to %1, not &apos;%2&apos;.</source>
        <translation>La lezione deve essere un numero da 1 a %1, non &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>A multiplier must be a digit from 0 to 9, not &apos;%1&apos;.</source>
        <translation>Un moltiplicatore deve essere una cifra da 0 a 9, non &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The digits must be a range within 1 to 4, such as 2-4, not &apos;%1&apos;.</source>
        <translation>Le cifre devono essere un intervallo tra 1 e 4, come 2-4, non &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The number of problems must be from 1 to %1, not &apos;%2&apos;.</source>
        <translation>Il numero di calcoli deve essere da 1 a %1, non &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The PDF file must be named, as in --worksheet sheet.pdf.</source>
        <translation>Bisogna dare il nome del file PDF, come in --worksheet scheda.pdf.</translation>
    </message>
    <message>
        <source>The records file must be named, as in --database records.sqlite.</source>
        <translation>Bisogna dare il nome del file dei risultati, come in --database risultati.sqlite.</translation>
    </message>
    <message>
        <source>The CSV file must be named, as in --export-csv records.csv.</source>
        <translation>Bisogna dare il nome del file CSV, come in --export-csv risultati.csv.</translation>
    </message>
    <message>
        <source>--export-csv needs the pupil whose records it writes: --pupil NAME.</source>
        <translation>--export-csv ha bisogno dell&apos;alunno di cui scrive i risultati: --pupil NAME.</translation>
    </message>
    <message>
        <source>--export-csv and --worksheet cannot be given together.</source>
        <translation>--export-csv e --worksheet non si possono dare insieme.</translation>
    </message>
    <message>
        <source>The folder must be named, as in --export-pupil ada-records.</source>
        <translation>Bisogna dare il nome della cartella, come in --export-pupil risultati-ada.</translation>
    </message>
    <message>
        <source>--export-pupil needs the pupil whose records it writes: --pupil NAME.</source>
        <translation>--export-pupil ha bisogno dell&apos;alunno di cui scrive i risultati: --pupil NAME.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be given together.</source>
        <translation>--%1 e --%2 non si possono dare insieme.</translation>
    </message>
    <message>
        <source>The file must be named, as in --%1 %2.</source>
        <translation>Bisogna dare il nome del file, come in --%1 %2.</translation>
    </message>
    <message>
        <source>--%1 needs the pupil (--pupil NAME) or the class (--class ADDRESS).</source>
        <translation>--%1 ha bisogno dell&apos;alunno (--pupil NAME) o della classe (--class ADDRESS).</translation>
    </message>
    <message>
        <source>--add-pupil adds a pupil to a class: --class ADDRESS --class-name NAME.</source>
        <translation>--add-pupil aggiunge un alunno a una classe: --class ADDRESS --class-name NAME.</translation>
    </message>
    <message>
        <source>--class opens the class alone; it cannot be given with --%1.</source>
        <translation>--class apre solo la classe; non si può dare con --%1.</translation>
    </message>
    <message>
        <source>--class-name names a class of the class server given with --class or --database.</source>
        <translation>--class-name indica una classe del server della classe dato con --class o --database.</translation>
    </message>
    <message>
        <source>--set-up-school sets up the school alone; it cannot be given with --%1.</source>
        <translation>--set-up-school prepara solo la scuola; non si può dare con --%1.</translation>
    </message>
    <message>
        <source>The language must be a code such as de or en, not &apos;%1&apos;.</source>
        <translation>La lingua deve essere un codice come de o en, non &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>no file was named</source>
        <translation>non è stato indicato nessun file</translation>
    </message>
    <message>
        <source>it is a database or a file kept beside one, and it is left as it is</source>
        <translation>è un database o un file tenuto accanto a uno, e resta com&apos;è</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>è un collegamento che non porta a niente</translation>
    </message>
    <message>
        <source>it is not an ordinary file, and it is left as it is</source>
        <translation>non è un file normale, e resta com&apos;è</translation>
    </message>
    <message>
        <source>No printer is set up on this computer. Save as PDF instead.</source>
        <translation>Su questo computer non è configurata nessuna stampante. Salva invece in PDF.</translation>
    </message>
</context>
<context>
    <name>maker</name>
    <message>
        <source>Small steps, quick minds: arithmetic that sticks.</source>
        <translation>Piccoli passi, menti rapide: un&apos;aritmetica che resta.</translation>
    </message>
    <message>
        <source>Write to us at hello@example.org</source>
        <translation>Scrivici a hello@example.org</translation>
    </message>
    <message>
        <source>Version %1 by %2</source>
        <translation>Versione %1 di %2</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the pages could not be drawn.</source>
        <translation>Impossibile scrivere %1: non è stato possibile disegnare le pagine.</translation>
    </message>
    <message>
        <source>Your school has set this on this computer.</source>
        <translation>La tua scuola ha impostato questa scelta su questo computer.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>this language&apos;s name, in itself</comment>
        <translation>Italiano</translation>
    </message>
</context>
<context>
    <name>platform::HelpViewer</name>
    <message>
        <source>Zembrisk Help</source>
        <translation>Aiuto di Zembrisk</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be opened.</source>
        <translation>Non è stato possibile aprire il file di aiuto &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>It leads outside the help folder.</source>
        <translation>Porta fuori dalla cartella dell&apos;aiuto.</translation>
    </message>
    <message>
        <source>It should be installed beside the program or in its data folder.</source>
        <translation>Dovrebbe essere installato accanto al programma o nella sua cartella dei dati.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>It is larger than %1 KB.</source>
        <translation>È più grande di %1 KB.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be shown.</source>
        <translation>Non è stato possibile mostrare il file di aiuto &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Its parts are nested more deeply than this viewer allows.</source>
        <translation>Le sue parti sono annidate più a fondo di quanto questo visualizzatore permetta.</translation>
    </message>
    <message>
        <source>Its pictures together are larger than this viewer allows.</source>
        <translation>Le sue immagini insieme sono più grandi di quanto questo visualizzatore permetta.</translation>
    </message>
</context>
<context>
    <name>practice</name>
    <message>
        <source>From your teacher: %1</source>
        <translation>Dal tuo insegnante: %1</translation>
    </message>
    <message>
        <source>%1, for the whole class</source>
        <translation>%1, per tutta la classe</translation>
    </message>
    <message>
        <source>%1, for %2</source>
        <translation>%1, per %2</translation>
    </message>
    <message>
        <source>worked %L1 of %L2</source>
        <translation>svolti %L1 su %L2</translation>
    </message>
    <message>
        <source>Lesson %1</source>
        <translation>Lezione %1</translation>
    </message>
    <message>
        <source>Your weak steps</source>
        <translation>I tuoi passi da ripassare</translation>
    </message>
    <message numerus="yes">
        <source>%Ln problem(s) times %1</source>
        <translation>
            <numerusform>%Ln calcolo per %1</numerusform>
            <numerusform>%Ln calcoli per %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, entro %2</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <extracomment>How a due day is written: QDate format, &quot;Friday 18 December&quot;.</extracomment>
        <translation>dddd d MMMM</translation>
    </message>
    <message>
        <source>Not quite. Look at the rule again.</source>
        <translation>Non proprio. Guarda di nuovo la regola.</translation>
    </message>
    <message>
        <source>Not quite. Check each step again.</source>
        <translation>Non proprio. Controlla di nuovo ogni passo.</translation>
    </message>
    <message>
        <source>Zero and one</source>
        <translation>Zero e uno</translation>
    </message>
    <message>
        <source>Two: double each digit</source>
        <translation>Due: raddoppia ogni cifra</translation>
    </message>
    <message>
        <source>Five: odd or even</source>
        <translation>Cinque: dispari o pari</translation>
    </message>
    <message>
        <source>Six: the number and half the neighbor</source>
        <translation>Sei: il numero e metà del vicino</translation>
    </message>
    <message>
        <source>Seven: double it and half the neighbor</source>
        <translation>Sette: raddoppia e metà del vicino</translation>
    </message>
    <message>
        <source>Nine: from ten, then from nine</source>
        <translation>Nove: da dieci, poi da nove</translation>
    </message>
    <message>
        <source>Eight: from nine and double</source>
        <translation>Otto: da nove e raddoppia</translation>
    </message>
    <message>
        <source>Four: from nine and half the neighbor</source>
        <translation>Quattro: da nove e metà del vicino</translation>
    </message>
    <message>
        <source>Three: the longest rule</source>
        <translation>Tre: la regola più lunga</translation>
    </message>
    <message>
        <source>Zeros inside the number</source>
        <translation>Zeri dentro il numero</translation>
    </message>
    <message>
        <source>Carrying two tens</source>
        <translation>Riportare due decine</translation>
    </message>
    <message>
        <source>Mixed review</source>
        <translation>Ripasso misto</translation>
    </message>
</context>
<context>
    <name>practice::ExplainWindow</name>
    <message>
        <source>Explain Steps</source>
        <translation>Spiega i passi</translation>
    </message>
    <message>
        <source>Explanation of the step</source>
        <translation>Spiegazione del passo</translation>
    </message>
</context>
<context>
    <name>practice::LessonsDialog</name>
    <message>
        <source>Lessons</source>
        <translation>Lezioni</translation>
    </message>
    <message>
        <source>Your weak steps</source>
        <translation>I tuoi passi da ripassare</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source> (done, passed)</source>
        <translation> (fatta, superata)</translation>
    </message>
    <message>
        <source> (done)</source>
        <translation> (fatta)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Inizia</translation>
    </message>
    <message>
        <source>Choose a lesson: eight problems, the easy rules first.</source>
        <translation>Scegli una lezione: otto calcoli, prima le regole facili.</translation>
    </message>
</context>
<context>
    <name>practice::PracticeSession</name>
    <message>
        <source>Explain Steps</source>
        <translation>Spiega i passi</translation>
    </message>
    <message>
        <source>Explain Steps - From your teacher, problem %1 of %2</source>
        <translation>Spiega i passi - Dal tuo insegnante, calcolo %1 di %2</translation>
    </message>
    <message>
        <source>Explain Steps - Your weak steps, problem %1 of %2</source>
        <translation>Spiega i passi - I tuoi passi da ripassare, calcolo %1 di %2</translation>
    </message>
    <message>
        <source>Explain Steps - Lesson %1, problem %2 of %3</source>
        <translation>Spiega i passi - Lezione %1, calcolo %2 di %3</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Riprova</translation>
    </message>
    <message>
        <source>&amp;Next Lesson</source>
        <translation>&amp;Lezione successiva</translation>
    </message>
    <message>
        <source>Your teacher&apos;s work is done.</source>
        <translation>Il compito del tuo insegnante è fatto.</translation>
    </message>
    <message>
        <source>Your teacher&apos;s work is not done yet.</source>
        <translation>Il compito del tuo insegnante non è ancora fatto.</translation>
    </message>
    <message>
        <source>Your weak steps are done.</source>
        <translation>I tuoi passi da ripassare sono fatti.</translation>
    </message>
    <message>
        <source>Your weak steps are not done yet.</source>
        <translation>I tuoi passi da ripassare non sono ancora fatti.</translation>
    </message>
    <message>
        <source>Lesson %1, %2, is done.</source>
        <translation>La lezione %1, %2, è fatta.</translation>
    </message>
    <message>
        <source>Lesson %1, %2, is not done yet.</source>
        <translation>La lezione %1, %2, non è ancora fatta.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln problem(s) skipped.</source>
        <translation>
            <numerusform>%Ln calcolo saltato.</numerusform>
            <numerusform>%Ln calcoli saltati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Right the first time: %L1 of %Ln problem(s).</source>
        <translation>
            <numerusform>Giusti al primo colpo: %L1 su %Ln calcolo.</numerusform>
            <numerusform>Giusti al primo colpo: %L1 su %Ln calcoli.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong digits: %L1.</source>
        <translation>Cifre sbagliate: %L1.</translation>
    </message>
    <message numerus="yes">
        <source>Show Answer used: %L1 of %Ln problem(s).</source>
        <translation>
            <numerusform>Mostra la risposta usata: %L1 su %Ln calcolo.</numerusform>
            <numerusform>Mostra la risposta usata: %L1 su %Ln calcoli.</numerusform>
        </translation>
    </message>
    <message>
        <source>To finish, work every problem: type its product.</source>
        <translation>Per finire, svolgi ogni calcolo: scrivi il suo prodotto.</translation>
    </message>
    <message numerus="yes">
        <source>To pass, solve %L1 of the %Ln problem(s) with no wrong digit and without Show Answer.</source>
        <translation>
            <numerusform>Per superarla, risolvi %L1 su %Ln calcolo senza cifre sbagliate e senza Mostra la risposta.</numerusform>
            <numerusform>Per superarla, risolvi %L1 su %Ln calcoli senza cifre sbagliate e senza Mostra la risposta.</numerusform>
        </translation>
    </message>
    <message>
        <source>That was the last lesson: well done!</source>
        <translation>Era l&apos;ultima lezione: bravo!</translation>
    </message>
    <message>
        <source>Passed: well done!</source>
        <translation>Superata: bravo!</translation>
    </message>
    <message>
        <source>Next: lesson %1, %2.</source>
        <translation>Prossima: lezione %1, %2.</translation>
    </message>
    <message>
        <source>Only digits go here.</source>
        <translation>Qui vanno solo cifre.</translation>
    </message>
    <message>
        <source>%1 x %2 = %3. Well done.</source>
        <translation>%1 x %2 = %3. Bravo.</translation>
    </message>
</context>
<context>
    <name>practice::ReadAloud</name>
    <message>
        <source>Read Aloud cannot speak: the speech service is not running on this computer.</source>
        <translation>Leggi ad alta voce non può parlare: il servizio vocale non è attivo su questo computer.</translation>
    </message>
    <message>
        <source>Read Aloud cannot speak: the speech service is not installed on this computer.</source>
        <translation>Leggi ad alta voce non può parlare: il servizio vocale non è installato su questo computer.</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Riprova.</translation>
    </message>
</context>
<context>
    <name>practice::SummaryDialog</name>
    <message>
        <source>Lesson done</source>
        <translation>Lezione fatta</translation>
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
        <translation>%1 su %L2</translation>
    </message>
</context>
<context>
    <name>progress::AssignDialog</name>
    <message>
        <source>&amp;Due by:</source>
        <translation>&amp;Entro il:</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Assegna</translation>
    </message>
    <message>
        <source>For the whole class.</source>
        <translation>Per tutta la classe.</translation>
    </message>
    <message>
        <source>For: %1.</source>
        <translation>Per: %1.</translation>
    </message>
    <message>
        <source>A lesson</source>
        <translation>Una lezione</translation>
    </message>
    <message>
        <source>Their weak steps</source>
        <translation>I loro passi da ripassare</translation>
    </message>
    <message>
        <source>A set of problems</source>
        <translation>Una serie di calcoli</translation>
    </message>
    <message>
        <source>Times %1</source>
        <translation>Per %1</translation>
    </message>
    <message>
        <source>Due by</source>
        <translation>Entro il</translation>
    </message>
    <message>
        <source>&amp;Work:</source>
        <translation>&amp;Compito:</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>&amp;Lezione:</translation>
    </message>
    <message>
        <source>Multipliers:</source>
        <translation>Moltiplicatori:</translation>
    </message>
    <message>
        <source>&amp;Fewest multiplicand digits:</source>
        <translation>&amp;Minimo di cifre del numero:</translation>
    </message>
    <message>
        <source>M&amp;ost multiplicand digits:</source>
        <translation>M&amp;assimo di cifre del numero:</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Calcoli:</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>&amp;Assegna</translation>
    </message>
</context>
<context>
    <name>progress::ClassServerDialog</name>
    <message>
        <source>Class server</source>
        <translation>Server della classe</translation>
    </message>
    <message>
        <source>&amp;Address of the class server:</source>
        <translation>&amp;Indirizzo del server della classe:</translation>
    </message>
    <message>
        <source>Address of the class server</source>
        <translation>Indirizzo del server della classe</translation>
    </message>
    <message>
        <source>The teacher gives the address, such as postgresql://pc1@school-server/class. The password is not typed here: it is kept in the file .pgpass in your home folder. Leave the address empty to keep the records on this computer only.</source>
        <translation>L&apos;insegnante dà l&apos;indirizzo, come postgresql://pc1@server-scuola/classe. La password non si scrive qui: è conservata nel file .pgpass nella tua cartella personale. Lascia vuoto l&apos;indirizzo per tenere i risultati solo su questo computer.</translation>
    </message>
</context>
<context>
    <name>progress::ClassWindow</name>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Records of the class on %1</source>
        <translation>Risultati della classe su %1</translation>
    </message>
    <message>
        <source>C&amp;lass:</source>
        <translation>C&amp;lasse:</translation>
    </message>
    <message>
        <source>Ne&amp;w Class...</source>
        <translation>&amp;Nuova classe...</translation>
    </message>
    <message>
        <source>Makes a class of the school, yours, and opens it</source>
        <translation>Crea una classe della scuola, tua, e la apre</translation>
    </message>
    <message>
        <source>Delete Cla&amp;ss...</source>
        <translation>Elimina cla&amp;sse...</translation>
    </message>
    <message>
        <source>Deletes the class with its pupils and all their records, after saying how many go</source>
        <translation>Elimina la classe con i suoi alunni e tutti i loro risultati, dopo aver detto quanti ne vanno persi</translation>
    </message>
    <message>
        <source>&amp;Teachers...</source>
        <translation>&amp;Insegnanti...</translation>
    </message>
    <message>
        <source>The class&apos;s teachers: yours adds and removes the others</source>
        <translation>Gli insegnanti della classe: il suo aggiunge e toglie gli altri</translation>
    </message>
    <message>
        <source>Pupils and &amp;Codes...</source>
        <translation>Alunni e &amp;codici...</translation>
    </message>
    <message>
        <source>The class&apos;s pupils and their sign-in codes: add and rename pupils, new codes, sign-in cards</source>
        <translation>Gli alunni della classe e i loro codici di accesso: aggiungi e rinomina alunni, nuovi codici, tessere di accesso</translation>
    </message>
    <message>
        <source>&amp;Pupils:</source>
        <translation>&amp;Alunni:</translation>
    </message>
    <message>
        <source>Pupils of the class</source>
        <translation>Alunni della classe</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Calcolo</translation>
    </message>
    <message>
        <source>Wrong digits</source>
        <translation>Cifre sbagliate</translation>
    </message>
    <message>
        <source>Stuck</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Visto l&apos;ultima volta</translation>
    </message>
    <message>
        <source>Lessons done</source>
        <translation>Lezioni fatte</translation>
    </message>
    <message>
        <source>Right first digits</source>
        <translation>Prime cifre giuste</translation>
    </message>
    <message>
        <source>Slip found most often</source>
        <translation>Svista trovata più spesso</translation>
    </message>
    <message>
        <source>Mastery map of</source>
        <translation>Mappa dei progressi di</translation>
    </message>
    <message>
        <source>&amp;Mastery map of:</source>
        <translation>&amp;Mappa dei progressi di:</translation>
    </message>
    <message>
        <source>Assi&amp;gnments:</source>
        <translation>Co&amp;mpiti:</translation>
    </message>
    <message>
        <source>Assignments and who has done them</source>
        <translation>I compiti e chi li ha fatti</translation>
    </message>
    <message>
        <source>&amp;Export Class CSV...</source>
        <translation>&amp;Esporta CSV della classe...</translation>
    </message>
    <message>
        <source>Saves every digit recorded for every pupil of the class, with the computer it came from, in a CSV file</source>
        <translation>Salva in un file CSV ogni cifra registrata per ogni alunno della classe, con il computer da cui è arrivata</translation>
    </message>
    <message>
        <source>Class &amp;Name...</source>
        <translation>&amp;Nome della classe...</translation>
    </message>
    <message>
        <source>Gives the class the name its window and reports carry</source>
        <translation>Dà alla classe il nome che mostrano la sua finestra e i resoconti</translation>
    </message>
    <message>
        <source>&amp;Assign...</source>
        <translation>&amp;Assegna...</translation>
    </message>
    <message>
        <source>Sets work for the pupils chosen in the list, or for the whole class when none is chosen</source>
        <translation>Assegna un compito agli alunni scelti nell&apos;elenco, o a tutta la classe se non ne è scelto nessuno</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;ggiorna</translation>
    </message>
    <message>
        <source>Reads the class&apos;s records again</source>
        <translation>Legge di nuovo i risultati della classe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>P&amp;upil</source>
        <translation>A&amp;lunno</translation>
    </message>
    <message>
        <source>Moves the pupils chosen in the list to another class, or deletes them</source>
        <translation>Sposta gli alunni scelti nell&apos;elenco in un&apos;altra classe, o li elimina</translation>
    </message>
    <message>
        <source>&amp;Move to Another Class...</source>
        <translation>&amp;Sposta in un&apos;altra classe...</translation>
    </message>
    <message>
        <source>&amp;Delete with Their Records...</source>
        <translation>&amp;Elimina con i loro risultati...</translation>
    </message>
    <message>
        <source>Export Problems CSV</source>
        <translation>Esporta CSV dei calcoli</translation>
    </message>
    <message>
        <source>Class %1 problems.csv</source>
        <translation>Classe %1 calcoli.csv</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Salva il resoconto come PDF</translation>
    </message>
    <message>
        <source>Class %1 report.pdf</source>
        <translation>Classe %1 resoconto.pdf</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lettura in corso...</translation>
    </message>
    <message>
        <source>The records cannot be read: %1</source>
        <translation>Non è possibile leggere i risultati: %1</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Classe %1</translation>
    </message>
    <message>
        <source>The whole class</source>
        <translation>Tutta la classe</translation>
    </message>
    <message>
        <source>never</source>
        <translation>mai</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln came in offline)</source>
        <translation>
            <numerusform>%1 (%Ln arrivato offline)</numerusform>
            <numerusform>%1 (%Ln arrivati offline)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the pupil&apos;s problems were done while their computer could not reach the class server, and arrived later.</source>
        <translation>
            <numerusform>%n calcolo dell&apos;alunno è stato fatto mentre il suo computer non raggiungeva il server della classe, ed è arrivato più tardi.</numerusform>
            <numerusform>%n calcoli dell&apos;alunno sono stati fatti mentre il suo computer non raggiungeva il server della classe, e sono arrivati più tardi.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (passed: %2)</source>
        <translation>%1 (superate: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>inattivo</translation>
    </message>
    <message>
        <source>working</source>
        <translation>al lavoro</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>stuck</source>
        <translation>bloccato</translation>
    </message>
    <message>
        <source>Pupils: %L1. Problems: %L2, solved: %L3. Digits right the first time: %L4 of %L5.</source>
        <translation>Alunni: %L1. Calcoli: %L2, risolti: %L3. Cifre giuste al primo colpo: %L4 su %L5.</translation>
    </message>
    <message numerus="yes">
        <source>The server refused %Ln of the class&apos;s entries; the computers keep them.</source>
        <translation>
            <numerusform>Il server ha rifiutato %Ln voce della classe; i computer la conservano.</numerusform>
            <numerusform>Il server ha rifiutato %Ln voci della classe; i computer le conservano.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: done by nobody yet</source>
        <translation>%1: ancora fatto da nessuno</translation>
    </message>
    <message numerus="yes">
        <source>%1: done by %2 (%L3 of %Ln pupil(s))</source>
        <translation>
            <numerusform>%1: fatto da %2 (%L3 su %Ln alunno)</numerusform>
            <numerusform>%1: fatto da %2 (%L3 su %Ln alunni)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1; not done: %2</source>
        <translation>%1; non fatto da: %2</translation>
    </message>
    <message>
        <source>Read at %1.</source>
        <translation>Letto alle %1.</translation>
    </message>
    <message>
        <source>No longer in the class, so no longer chosen: %1.</source>
        <translation>Non più nella classe, quindi non più scelti: %1.</translation>
    </message>
    <message>
        <source>The work was not set: %1</source>
        <translation>Il compito non è stato assegnato: %1</translation>
    </message>
    <message>
        <source>The work was not set: the class server cannot be reached.</source>
        <translation>Il compito non è stato assegnato: il server della classe non è raggiungibile.</translation>
    </message>
    <message>
        <source>Class Name</source>
        <translation>Nome della classe</translation>
    </message>
    <message>
        <source>&amp;Name of the class, as its window and reports show it:</source>
        <translation>&amp;Nome della classe, come lo mostrano la sua finestra e i resoconti:</translation>
    </message>
    <message>
        <source>The class&apos;s name was not changed: %1</source>
        <translation>Il nome della classe non è stato cambiato: %1</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nuova classe</translation>
    </message>
    <message>
        <source>&amp;Name of the new class:</source>
        <translation>&amp;Nome della nuova classe:</translation>
    </message>
    <message>
        <source>Export Class CSV</source>
        <translation>Esporta CSV della classe</translation>
    </message>
    <message>
        <source>Class %1 records.csv</source>
        <translation>Classe %1 risultati.csv</translation>
    </message>
    <message>
        <source>the class server cannot be reached</source>
        <translation>il server della classe non è raggiungibile</translation>
    </message>
    <message>
        <source>Choose the pupils in the list first.</source>
        <translation>Scegli prima gli alunni nell&apos;elenco.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %1 from the class with all their records (%Ln problems)? This cannot be undone; the class&apos;s computers drop what they keep of them.</source>
        <translation>
            <numerusform>Eliminare %1 dalla classe con tutti i suoi risultati (%Ln calcolo)? Non si può annullare; i computer della classe cancellano quello che ne conservano.</numerusform>
            <numerusform>Eliminare %1 dalla classe con tutti i suoi risultati (%Ln calcoli)? Non si può annullare; i computer della classe cancellano quello che ne conservano.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not deleted: %1</source>
        <translation>Non eliminato: %1</translation>
    </message>
    <message>
        <source>You have no other class to move pupils to: New Class... makes one.</source>
        <translation>Non hai un&apos;altra classe in cui spostare alunni: Nuova classe... ne crea una.</translation>
    </message>
    <message>
        <source>Move to Another Class</source>
        <translation>Sposta in un&apos;altra classe</translation>
    </message>
    <message>
        <source>Move %1 with their records to the class:</source>
        <translation>Sposta %1 con i suoi risultati nella classe:</translation>
    </message>
    <message>
        <source>Not moved: %1</source>
        <translation>Non spostato: %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete the class %1 with its %Ln pupils and all their records?</source>
        <translation>
            <numerusform>Eliminare la classe %1 con il suo %Ln alunno e tutti i suoi risultati?</numerusform>
            <numerusform>Eliminare la classe %1 con i suoi %Ln alunni e tutti i loro risultati?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln problems go with them. This cannot be undone.</source>
        <translation>
            <numerusform>Con loro va via %Ln calcolo. Non si può annullare.</numerusform>
            <numerusform>Con loro vanno via %Ln calcoli. Non si può annullare.</numerusform>
        </translation>
    </message>
    <message>
        <source>The class %1 is deleted.</source>
        <translation>La classe %1 è eliminata.</translation>
    </message>
    <message>
        <source>You have no class here now: New Class... makes one.</source>
        <translation>Qui ora non hai nessuna classe: Nuova classe... ne crea una.</translation>
    </message>
    <message>
        <source>Save Sign-in Cards</source>
        <translation>Salva le tessere di accesso</translation>
    </message>
    <message>
        <source>Class %1 sign-in cards.pdf</source>
        <translation>Classe %1 tessere di accesso.pdf</translation>
    </message>
    <message>
        <source>Teachers of %1</source>
        <translation>Insegnanti di %1</translation>
    </message>
    <message>
        <source>Teachers of the class, its own first</source>
        <translation>Insegnanti della classe, prima il suo</translation>
    </message>
    <message>
        <source>T&amp;eachers of the class (its own teacher first):</source>
        <translation>I&amp;nsegnanti della classe (prima il suo insegnante):</translation>
    </message>
    <message>
        <source>Login name of a teacher to add</source>
        <translation>Nome di accesso di un insegnante da aggiungere</translation>
    </message>
    <message>
        <source>&amp;Login name:</source>
        <translation>Nome di &amp;accesso:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Togli</translation>
    </message>
    <message>
        <source>&amp;Hand the Class Over...</source>
        <translation>&amp;Passa la classe...</translation>
    </message>
    <message>
        <source>Makes the teacher chosen in the list the class&apos;s own teacher, in your place</source>
        <translation>Fa dell&apos;insegnante scelto nell&apos;elenco l&apos;insegnante della classe, al posto tuo</translation>
    </message>
    <message>
        <source>Hand the class %1 to %2? They become its teacher, and you no longer have it.</source>
        <translation>Passare la classe %1 a %2? Diventa il suo insegnante, e tu non l&apos;hai più.</translation>
    </message>
    <message>
        <source>The class %1 is %2&apos;s now.</source>
        <translation>La classe %1 ora è di %2.</translation>
    </message>
</context>
<context>
    <name>progress::MasteryMap</name>
    <message>
        <source>Mastery map</source>
        <translation>Mappa dei progressi</translation>
    </message>
    <message>
        <source>One row for each multiplier, one column for each kind of step: how often the first digit written was right</source>
        <translation>Una riga per ogni moltiplicatore, una colonna per ogni tipo di passo: quante volte la prima cifra scritta era giusta</translation>
    </message>
    <message>
        <source>First step</source>
        <translation>Primo passo</translation>
    </message>
    <message>
        <source>Middle steps</source>
        <translation>Passi di mezzo</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>Ultimo passo</translation>
    </message>
    <message>
        <source>One-digit product</source>
        <translation>Prodotto di una cifra</translation>
    </message>
    <message>
        <source>x %1</source>
        <translation>x %1</translation>
    </message>
    <message>
        <source>first step</source>
        <translation>primo passo</translation>
    </message>
    <message>
        <source>middle steps</source>
        <translation>passi di mezzo</translation>
    </message>
    <message>
        <source>last step</source>
        <translation>ultimo passo</translation>
    </message>
    <message>
        <source>one-digit product</source>
        <translation>prodotto di una cifra</translation>
    </message>
    <message>
        <source>Times %1, %2: nothing written yet</source>
        <translation>Per %1, %2: ancora niente di scritto</translation>
    </message>
    <message>
        <source>learned</source>
        <translation>imparato</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>in corso</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>non ancora</translation>
    </message>
    <message>
        <source>Times %1, %2: %3, %4 of %5 right the first time</source>
        <translation>Per %1, %2: %3, %4 su %5 giuste al primo colpo</translation>
    </message>
    <message>
        <source>Times %1, %2: %3 of %4 right the first time</source>
        <translation>Per %1, %2: %3 su %4 giuste al primo colpo</translation>
    </message>
</context>
<context>
    <name>progress::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>&amp;Right the first time, by multiplier and step:</source>
        <translation>&amp;Giuste al primo colpo, per moltiplicatore e passo:</translation>
    </message>
    <message>
        <source>Chart by</source>
        <translation>Grafico per</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Per giorno</translation>
    </message>
    <message>
        <source>By lesson</source>
        <translation>Per lezione</translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation>&amp;Grafico:</translation>
    </message>
    <message>
        <source>Chart of digits right the first time</source>
        <translation>Grafico delle cifre giuste al primo colpo</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Esporta CSV...</translation>
    </message>
    <message>
        <source>Saves every digit recorded for this pupil in a CSV file</source>
        <translation>Salva in un file CSV ogni cifra registrata per questo alunno</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Export Problems CSV</source>
        <translation>Esporta CSV dei calcoli</translation>
    </message>
    <message>
        <source>%1 problems.csv</source>
        <translation>%1 calcoli.csv</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Salva il resoconto come PDF</translation>
    </message>
    <message>
        <source>%1 report.pdf</source>
        <translation>%1 resoconto.pdf</translation>
    </message>
    <message>
        <source>Records of %1</source>
        <translation>Risultati di %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of this pupil&apos;s records were refused by the class server; they are kept on this computer.</source>
        <translation>
            <numerusform>%n risultato di questo alunno è stato rifiutato dal server della classe; è conservato su questo computer.</numerusform>
            <numerusform>%n risultati di questo alunno sono stati rifiutati dal server della classe; sono conservati su questo computer.</numerusform>
        </translation>
    </message>
    <message>
        <source>The records cannot be read: %1</source>
        <translation>Non è possibile leggere i risultati: %1</translation>
    </message>
    <message>
        <source>Problems: %L1, solved: %L2. Digits right the first time: %L3 of %L4.</source>
        <translation>Calcoli: %L1, risolti: %L2. Cifre giuste al primo colpo: %L3 su %L4.</translation>
    </message>
    <message>
        <source>Lesson %1</source>
        <translation>Lezione %1</translation>
    </message>
    <message>
        <source>Right the first time (%)</source>
        <translation>Giuste al primo colpo (%)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lezione</translation>
    </message>
    <message>
        <source>%.0f%</source>
        <extracomment>The labels of the chart&apos;s percent axis: %.0f is the number; write the sign where your language puts it.</extracomment>
        <translation>%.0f%</translation>
    </message>
    <message>
        <source>Digits right the first time, by day</source>
        <translation>Cifre giuste al primo colpo, per giorno</translation>
    </message>
    <message>
        <source>Digits right the first time, by lesson</source>
        <translation>Cifre giuste al primo colpo, per lezione</translation>
    </message>
    <message>
        <source>Nothing recorded yet.</source>
        <translation>Ancora niente di registrato.</translation>
    </message>
    <message>
        <source>No slip found so far.</source>
        <translation>Finora nessuna svista trovata.</translation>
    </message>
    <message>
        <source>Slips found most often:</source>
        <translation>Sviste trovate più spesso:</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln time(s))</source>
        <translation>
            <numerusform>%1 (%Ln volta)</numerusform>
            <numerusform>%1 (%Ln volte)</numerusform>
        </translation>
    </message>
    <message>
        <source>No lesson done yet.</source>
        <translation>Ancora nessuna lezione fatta.</translation>
    </message>
    <message>
        <source>Lessons done: %1.</source>
        <translation>Lezioni fatte: %1.</translation>
    </message>
    <message>
        <source>Passed: %1.</source>
        <translation>Superate: %1.</translation>
    </message>
    <message>
        <source>Every lesson is passed.</source>
        <translation>Tutte le lezioni sono superate.</translation>
    </message>
    <message>
        <source>Next: lesson %1, %2.</source>
        <translation>Prossima: lezione %1, %2.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>%1 records.csv</source>
        <translation>%1 risultati.csv</translation>
    </message>
</context>
<context>
    <name>progress::PupilDialog</name>
    <message>
        <source>Pupil</source>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>&amp;Pupils:</source>
        <translation>&amp;Alunni:</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alunni</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>Name of a new pupil, or the new name</source>
        <translation>Nome di un nuovo alunno, o il nuovo nome</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>Adds a pupil with the name typed and chooses them</source>
        <translation>Aggiunge un alunno con il nome scritto e lo sceglie</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rinomina</translation>
    </message>
    <message>
        <source>Gives the pupil chosen in the list the name typed</source>
        <translation>Dà all&apos;alunno scelto nell&apos;elenco il nome scritto</translation>
    </message>
    <message>
        <source>The records are kept on this computer.</source>
        <translation>I risultati sono conservati su questo computer.</translation>
    </message>
    <message>
        <source>The records are sent to the class server %1.</source>
        <translation>I risultati sono inviati al server della classe %1.</translation>
    </message>
    <message>
        <source>Class &amp;server...</source>
        <translation>&amp;Server della classe...</translation>
    </message>
    <message>
        <source>Sends the records to the class&apos;s server, or keeps them here</source>
        <translation>Invia i risultati al server della classe, o li tiene qui</translation>
    </message>
    <message>
        <source>Pupils whose records go to a class server cannot be renamed here.</source>
        <translation>Gli alunni i cui risultati vanno a un server della classe non si possono rinominare qui.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Scegli</translation>
    </message>
    <message>
        <source>No Pupil</source>
        <translation>Nessun alunno</translation>
    </message>
    <message>
        <source>Stops recording: no pupil is chosen</source>
        <translation>Smette di registrare: nessun alunno è scelto</translation>
    </message>
    <message>
        <source>C&amp;lass:</source>
        <translation>C&amp;lasse:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>The pupils cannot be read: %1</source>
        <translation>Non è possibile leggere gli alunni: %1</translation>
    </message>
    <message>
        <source>%1 is in the list.</source>
        <translation>%1 è nell&apos;elenco.</translation>
    </message>
    <message>
        <source>%1 is now called %2.</source>
        <translation>%1 ora si chiama %2.</translation>
    </message>
    <message>
        <source>(choose the class)</source>
        <translation>(scegli la classe)</translation>
    </message>
</context>
<context>
    <name>progress::PupilsDialog</name>
    <message>
        <source>Pupils of %1</source>
        <translation>Alunni di %1</translation>
    </message>
    <message>
        <source>Pupils of the class and their sign-in codes</source>
        <translation>Alunni della classe e i loro codici di accesso</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>&amp;Pupils (a code shows here once, when it is made):</source>
        <translation>&amp;Alunni (un codice si vede qui una volta sola, quando viene creato):</translation>
    </message>
    <message>
        <source>Name of a pupil to add</source>
        <translation>Nome di un alunno da aggiungere</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>Adds the pupil named, with a new code</source>
        <translation>Aggiunge l&apos;alunno indicato, con un nuovo codice</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>Ri&amp;nomina...</translation>
    </message>
    <message>
        <source>Gives the pupil chosen another name</source>
        <translation>Dà un altro nome all&apos;alunno scelto</translation>
    </message>
    <message>
        <source>New &amp;Code</source>
        <translation>Nuovo &amp;codice</translation>
    </message>
    <message>
        <source>Makes a new code for each pupil chosen; their old code stops working</source>
        <translation>Crea un nuovo codice per ogni alunno scelto; il vecchio codice smette di funzionare</translation>
    </message>
    <message>
        <source>&amp;Let Sign In</source>
        <translation>&amp;Fai entrare</translation>
    </message>
    <message>
        <source>Lets the pupils chosen sign in again at once after wrong codes, with their code</source>
        <translation>Permette agli alunni scelti di accedere di nuovo subito dopo codici sbagliati, con il loro codice</translation>
    </message>
    <message>
        <source>&amp;End Sign-ins</source>
        <translation>&amp;Termina gli accessi</translation>
    </message>
    <message>
        <source>Ends every sign-in of the pupils chosen; work not yet sent from them is kept aside</source>
        <translation>Termina ogni accesso degli alunni scelti; il lavoro non ancora inviato viene messo da parte</translation>
    </message>
    <message>
        <source>&amp;Sign-in Cards...</source>
        <translation>&amp;Tessere di accesso...</translation>
    </message>
    <message>
        <source>Makes new codes for the pupils chosen, or the whole class, and saves a page of cards with each name and code as a PDF file</source>
        <translation>Crea nuovi codici per gli alunni scelti, o per tutta la classe, e salva come file PDF una pagina di tessere con ogni nome e codice</translation>
    </message>
    <message>
        <source>given</source>
        <translation>dato</translation>
    </message>
    <message>
        <source>no code yet</source>
        <translation>ancora nessun codice</translation>
    </message>
    <message>
        <source>locked after wrong codes until %1</source>
        <translation>bloccato dopo codici sbagliati fino a %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sign-in(s) may still send work</source>
        <translation>
            <numerusform>%Ln accesso può ancora inviare lavoro</numerusform>
            <numerusform>%Ln accessi possono ancora inviare lavoro</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose one pupil in the list first.</source>
        <translation>Scegli prima un alunno nell&apos;elenco.</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Rinomina %1</translation>
    </message>
    <message>
        <source>&amp;New name for %1:</source>
        <translation>&amp;Nuovo nome per %1:</translation>
    </message>
    <message>
        <source>Choose the pupils in the list first.</source>
        <translation>Scegli prima gli alunni nell&apos;elenco.</translation>
    </message>
    <message numerus="yes">
        <source>Make new codes for %Ln pupil(s) and save their cards? Their old codes stop working, and each sign-in of theirs ends.</source>
        <translation>
            <numerusform>Creare nuovi codici per %Ln alunno e salvare la sua tessera? Il vecchio codice smette di funzionare, e ogni suo accesso termina.</numerusform>
            <numerusform>Creare nuovi codici per %Ln alunni e salvare le loro tessere? I vecchi codici smettono di funzionare, e ogni loro accesso termina.</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a new code for %1? The old one stops working, and each sign-in of theirs ends.</source>
        <translation>Creare un nuovo codice per %1? Il vecchio smette di funzionare, e ogni suo accesso termina.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sign-in(s) ended.</source>
        <translation>
            <numerusform>%Ln accesso terminato.</numerusform>
            <numerusform>%Ln accessi terminati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign-in cards of %1</source>
        <translation>Tessere di accesso di %1</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Classe %1</translation>
    </message>
    <message>
        <source>Choose your name, then type your code.</source>
        <translation>Scegli il tuo nome, poi scrivi il tuo codice.</translation>
    </message>
</context>
<context>
    <name>progress::ScrollingWindow</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Pro&amp;blems CSV...</source>
        <translation>Esporta CSV dei cal&amp;coli...</translation>
    </message>
    <message>
        <source>Saves one line for every problem recorded in a CSV file</source>
        <translation>Salva in un file CSV una riga per ogni calcolo registrato</translation>
    </message>
    <message>
        <source>Pr&amp;int Report...</source>
        <translation>S&amp;tampa il resoconto...</translation>
    </message>
    <message>
        <source>Prints a report of the records shown here</source>
        <translation>Stampa un resoconto dei risultati mostrati qui</translation>
    </message>
    <message>
        <source>Save Report as P&amp;DF...</source>
        <translation>Salva il resoconto come P&amp;DF...</translation>
    </message>
    <message>
        <source>Saves a report of the records shown here as a PDF file</source>
        <translation>Salva come file PDF un resoconto dei risultati mostrati qui</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lettura in corso...</translation>
    </message>
    <message>
        <source>Saved in %1.</source>
        <translation>Salvato in %1.</translation>
    </message>
</context>
<context>
    <name>progress::SignInDialog</name>
    <message numerus="yes">
        <source>Too many wrong codes. Wait %n minute(s) and try again, or ask your teacher.</source>
        <translation>
            <numerusform>Troppi codici sbagliati. Aspetta %n minuto e riprova, o chiedi al tuo insegnante.</numerusform>
            <numerusform>Troppi codici sbagliati. Aspetta %n minuti e riprova, o chiedi al tuo insegnante.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Your code</source>
        <translation>Il tuo codice</translation>
    </message>
    <message>
        <source>The six digits your teacher gave you</source>
        <translation>Le sei cifre che ti ha dato il tuo insegnante</translation>
    </message>
    <message>
        <source>Type your &amp;code:</source>
        <translation>Scrivi il tuo &amp;codice:</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>Cancella l&apos;ultima cifra</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>&amp;Accedi</translation>
    </message>
    <message>
        <source>Your code has six digits.</source>
        <translation>Il tuo codice ha sei cifre.</translation>
    </message>
    <message>
        <source>Checking your code...</source>
        <translation>Controllo il tuo codice...</translation>
    </message>
    <message>
        <source>That code is not right. Try again, or ask your teacher.</source>
        <translation>Quel codice non è giusto. Riprova, o chiedi al tuo insegnante.</translation>
    </message>
    <message>
        <source>You have no code yet. Ask your teacher for one.</source>
        <translation>Non hai ancora un codice. Chiedine uno al tuo insegnante.</translation>
    </message>
    <message>
        <source>Your teacher has not put you in this class yet. Ask your teacher.</source>
        <translation>Il tuo insegnante non ti ha ancora messo in questa classe. Chiedi al tuo insegnante.</translation>
    </message>
    <message numerus="yes">
        <source>The class server cannot be reached, and you have not signed in on this computer in the last %n hour(s). Ask your teacher.</source>
        <translation>
            <numerusform>Il server della classe non è raggiungibile, e non hai fatto l&apos;accesso su questo computer nell&apos;ultima %n ora. Chiedi al tuo insegnante.</numerusform>
            <numerusform>Il server della classe non è raggiungibile, e non hai fatto l&apos;accesso su questo computer nelle ultime %n ore. Chiedi al tuo insegnante.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>A pupil&apos;s name cannot be empty.</source>
        <translation>Il nome di un alunno non può essere vuoto.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name can have at most %1 characters.</source>
        <translation>Il nome di un alunno può avere al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name cannot hold control characters.</source>
        <translation>Il nome di un alunno non può contenere caratteri di controllo.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name cannot begin with = + - or @.</source>
        <translation>Il nome di un alunno non può cominciare con = + - o @.</translation>
    </message>
    <message>
        <source>These records have no class to name.</source>
        <translation>Questi risultati non hanno una classe a cui dare un nome.</translation>
    </message>
    <message>
        <source>These records are not a school&apos;s classes.</source>
        <translation>Questi risultati non sono le classi di una scuola.</translation>
    </message>
    <message>
        <source>These records cannot be exported by table.</source>
        <translation>Questi risultati non si possono esportare per tabella.</translation>
    </message>
    <message>
        <source>%1 is not a class server address such as postgresql://USER@HOST:5432/DATABASE.</source>
        <translation>%1 non è un indirizzo di server della classe come postgresql://USER@HOST:5432/DATABASE.</translation>
    </message>
    <message>
        <source>A class server address may not hold the password: put it in ~/.pgpass or PGPASSWORD.</source>
        <translation>L&apos;indirizzo di un server della classe non può contenere la password: mettila in ~/.pgpass o in PGPASSWORD.</translation>
    </message>
    <message>
        <source>%1 must name the user, the server and the database: postgresql://USER@HOST:5432/DATABASE.</source>
        <translation>%1 deve indicare l&apos;utente, il server e il database: postgresql://USER@HOST:5432/DATABASE.</translation>
    </message>
    <message>
        <source>The class server setting %1 is not one this program passes on (it knows %2).</source>
        <translation>L&apos;impostazione del server della classe %1 non è una di quelle che questo programma trasmette (conosce %2).</translation>
    </message>
    <message>
        <source>A class&apos;s name is 1 to %1 characters, without invisible characters, and does not begin with = + - or @.</source>
        <translation>Il nome di una classe ha da 1 a %1 caratteri, senza caratteri invisibili, e non comincia con = + - o @.</translation>
    </message>
    <message>
        <source>The records module (%1) is not installed.</source>
        <translation>Il modulo dei risultati (%1) non è installato.</translation>
    </message>
    <message>
        <source>No pupil is chosen: %1</source>
        <translation>Nessun alunno è scelto: %1</translation>
    </message>
    <message>
        <source>The records of %1 cannot be read (%2). Practice goes on without them: the lessons as if from the start, and no work from the teacher.</source>
        <translation>Non è possibile leggere i risultati di %1 (%2). Gli esercizi continuano senza: le lezioni come dall&apos;inizio, e nessun compito dell&apos;insegnante.</translation>
    </message>
    <message>
        <source>The assignment could not be set in %1 (%2).</source>
        <translation>Non è stato possibile assegnare il compito in %1 (%2).</translation>
    </message>
    <message>
        <source>Work on an assignment could not be recorded in %1 (%2).</source>
        <translation>Non è stato possibile registrare il lavoro su un compito in %1 (%2).</translation>
    </message>
    <message>
        <source>A finished assignment could not be recorded in %1 (%2).</source>
        <translation>Non è stato possibile registrare un compito finito in %1 (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2).</source>
        <translation>Non è possibile usare %1 (%2).</translation>
    </message>
    <message>
        <source>The pupil %1 could not be added (%2).</source>
        <translation>Non è stato possibile aggiungere l&apos;alunno %1 (%2).</translation>
    </message>
    <message>
        <source>Pupils whose records go to a class server cannot be renamed here.</source>
        <translation>Gli alunni i cui risultati vanno a un server della classe non si possono rinominare qui.</translation>
    </message>
    <message>
        <source>its queue for the class server was written by a newer version of this program (queue version %1; this version knows up to %2)</source>
        <translation>la sua coda per il server della classe è stata scritta da una versione più recente di questo programma (versione della coda %1; questa versione conosce fino alla %2)</translation>
    </message>
    <message>
        <source>the teacher ended the sign-in it was done in</source>
        <translation>l&apos;insegnante ha terminato l&apos;accesso in cui è stato fatto</translation>
    </message>
    <message>
        <source>the sign-in it was done in is too old to send</source>
        <translation>l&apos;accesso in cui è stato fatto è troppo vecchio per essere inviato</translation>
    </message>
    <message>
        <source>it was done before pupils signed in on this computer</source>
        <translation>è stato fatto prima che gli alunni accedessero su questo computer</translation>
    </message>
    <message>
        <source>the class server does not know the sign-in it was done in</source>
        <translation>il server della classe non conosce l&apos;accesso in cui è stato fatto</translation>
    </message>
    <message>
        <source>the school deleted the class %1</source>
        <translation>la scuola ha eliminato la classe %1</translation>
    </message>
    <message>
        <source>The school deleted the class %1: this computer keeps its entries for it.</source>
        <translation>La scuola ha eliminato la classe %1: questo computer conserva le sue voci.</translation>
    </message>
    <message>
        <source>The school has a class called %1 already.</source>
        <translation>La scuola ha già una classe che si chiama %1.</translation>
    </message>
    <message>
        <source>The class&apos;s name could not be kept in %1 (%2).</source>
        <translation>Non è stato possibile conservare il nome della classe in %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is the records file itself; choose another file for the export.</source>
        <translation>%1 è il file dei risultati stesso; scegli un altro file per l&apos;esportazione.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2).</source>
        <translation>Non è possibile scrivere %1 (%2).</translation>
    </message>
    <message>
        <source>There is no pupil called %1 in %2.</source>
        <translation>Non c&apos;è nessun alunno che si chiama %1 in %2.</translation>
    </message>
    <message>
        <source>The records in %1 cannot be read (%2).</source>
        <translation>Non è possibile leggere i risultati in %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is not an empty folder: the pupil&apos;s records are written into a new or empty one.</source>
        <translation>%1 non è una cartella vuota: i risultati dell&apos;alunno si scrivono in una cartella nuova o vuota.</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>non è possibile creare la cartella</translation>
    </message>
    <message>
        <source>the pupil&apos;s records could not be sealed</source>
        <translation>non è stato possibile sigillare i risultati dell&apos;alunno</translation>
    </message>
    <message>
        <source>Only a teacher of the class may do that.</source>
        <translation>Solo un insegnante della classe può farlo.</translation>
    </message>
    <message>
        <source>The class has no pupil called %1.</source>
        <translation>La classe non ha nessun alunno che si chiama %1.</translation>
    </message>
    <message>
        <source>The class server&apos;s records are older than this program: the school&apos;s administrator brings them up to date (--set-up-school).</source>
        <translation>I dati del server della classe sono più vecchi di questo programma: l&apos;amministratore della scuola li aggiorna (--set-up-school).</translation>
    </message>
    <message>
        <source>The class has a pupil called %1 already.</source>
        <translation>La classe ha già un alunno che si chiama %1.</translation>
    </message>
    <message>
        <source>the teacher took %1 out of the class</source>
        <translation>l&apos;insegnante ha tolto %1 dalla classe</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 non è un file.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>Non è possibile leggere %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is not a records file of this program.</source>
        <translation>%1 non è un file dei risultati di questo programma.</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be read (%2).</source>
        <translation>%1 è danneggiato e non si può leggere (%2).</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be read.</source>
        <translation>%1 è danneggiato e non si può leggere.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed.</source>
        <translation>Il driver SQLite di Qt non è installato.</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2).</source>
        <translation>Non è possibile aprire %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is in use on %2 since %3. Close the tutor there and try again.</source>
        <translation>%1 è in uso su %2 dalle %3. Chiudi lì l&apos;esercitatore e riprova.</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close it and try again.</source>
        <translation>%1 è in uso da parte di un altro programma. Chiudilo e riprova.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Non è possibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The school&apos;s records at %1 cannot be set up: %2</source>
        <translation>Non è possibile preparare i dati della scuola in %1: %2</translation>
    </message>
    <message>
        <source>the roles %1 are missing; the administrator makes them first (NOLOGIN).</source>
        <translation>mancano i ruoli %1; l&apos;amministratore li crea prima (NOLOGIN).</translation>
    </message>
    <message>
        <source>%1 is a teacher; the school&apos;s administrator sets up its records.</source>
        <translation>%1 è un insegnante; i dati della scuola li prepara l&apos;amministratore della scuola.</translation>
    </message>
    <message>
        <source>%1 may not act as zembrisk_owner.</source>
        <translation>%1 non può agire come zembrisk_owner.</translation>
    </message>
    <message>
        <source>zembrisk_owner may not create in the database&apos;s schema (make the database with OWNER zembrisk_owner): %1</source>
        <translation>zembrisk_owner non può creare oggetti nello schema del database (crea il database con OWNER zembrisk_owner): %1</translation>
    </message>
    <message>
        <source>The school&apos;s records are set up at %1 (records version %2). Each teacher opens a class with: zembrisk --class ADDRESS --class-name NAME.</source>
        <translation>I dati della scuola sono pronti in %1 (versione dei dati %2). Ogni insegnante apre una classe con: zembrisk --class ADDRESS --class-name NAME.</translation>
    </message>
    <message>
        <source>The class&apos;s records at %1 are now a school&apos;s (records version %2): the class %3 keeps its %4 pupils and %5 problems, and %6 is its teacher.</source>
        <translation>I dati della classe in %1 ora sono di una scuola (versione dei dati %2): la classe %3 tiene i suoi %4 alunni e %5 calcoli, e %6 è il suo insegnante.</translation>
    </message>
    <message>
        <source>The school&apos;s records at %1 are brought up from version %2 to %3.</source>
        <translation>I dati della scuola in %1 sono portati dalla versione %2 alla %3.</translation>
    </message>
    <message>
        <source>The school&apos;s records at %1 are up to date (records version %2); the teachers&apos; and computers&apos; rights are granted again.</source>
        <translation>I dati della scuola in %1 sono aggiornati (versione dei dati %2); i diritti degli insegnanti e dei computer sono concessi di nuovo.</translation>
    </message>
    <message>
        <source>Only the class&apos;s own teacher may do that.</source>
        <translation>Solo l&apos;insegnante della classe può farlo.</translation>
    </message>
    <message>
        <source>%1 is not one of your classes.</source>
        <translation>%1 non è una delle tue classi.</translation>
    </message>
    <message>
        <source>The class %1 has a pupil called %2 already.</source>
        <translation>La classe %1 ha già un alunno che si chiama %2.</translation>
    </message>
    <message>
        <source>%1 is not a teacher of this school.</source>
        <translation>%1 non è un insegnante di questa scuola.</translation>
    </message>
    <message>
        <source>%1 cannot be taken off the class (only its own teacher may, and never themselves).</source>
        <translation>%1 non può essere tolto dalla classe (solo il suo insegnante può farlo, e mai per sé stesso).</translation>
    </message>
    <message numerus="yes">
        <source>The class server refused %n entries; they are kept on this computer (%1).</source>
        <translation>
            <numerusform>Il server della classe ha rifiutato %n voce; è conservata su questo computer (%1).</numerusform>
            <numerusform>Il server della classe ha rifiutato %n voci; sono conservate su questo computer (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>The class server %1 cannot be reached (%2).</source>
        <translation>Il server della classe %1 non è raggiungibile (%2).</translation>
    </message>
    <message>
        <source>The class server %1 cannot be used (%2).</source>
        <translation>Non è possibile usare il server della classe %1 (%2).</translation>
    </message>
    <message>
        <source>The records on the class server %1 are not set up for this version yet: the school&apos;s administrator sets them up (zembrisk --set-up-school).</source>
        <translation>I dati sul server della classe %1 non sono ancora pronti per questa versione: l&apos;amministratore della scuola li prepara (zembrisk --set-up-school).</translation>
    </message>
    <message>
        <source>There is already a pupil called %1.</source>
        <translation>C&apos;è già un alunno che si chiama %1.</translation>
    </message>
    <message>
        <source>The pupil %1 could not be renamed (%2).</source>
        <translation>Non è stato possibile rinominare l&apos;alunno %1 (%2).</translation>
    </message>
    <message>
        <source>A problem could not be recorded in %1 (%2).</source>
        <translation>Non è stato possibile registrare un calcolo in %1 (%2).</translation>
    </message>
    <message>
        <source>A problem could not be recorded in %1: there is no pupil called %2.</source>
        <translation>Non è stato possibile registrare un calcolo in %1: non c&apos;è nessun alunno che si chiama %2.</translation>
    </message>
    <message>
        <source>A lesson could not be recorded in %1 (%2).</source>
        <translation>Non è stato possibile registrare una lezione in %1 (%2).</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of this program (records version %2; this version knows up to %3).</source>
        <translation>%1 è stato scritto da una versione più recente di questo programma (versione dei dati %2; questa versione conosce fino alla %3).</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed, so the class server cannot be reached: install the package libqt6sql6-psql.</source>
        <translation>Il driver PostgreSQL di Qt non è installato, quindi il server della classe non è raggiungibile: installa il pacchetto libqt6sql6-psql.</translation>
    </message>
</context>
<context>
    <name>records::RecordsSession</name>
    <message>
        <source>Records cannot be kept: %1

The tutor goes on without keeping records.</source>
        <translation>Non è possibile conservare i risultati: %1

L&apos;esercitatore continua senza conservare i risultati.</translation>
    </message>
    <message>
        <source>Your work is saved on this computer and will be sent later.</source>
        <translation>Il tuo lavoro è salvato su questo computer e sarà inviato più tardi.</translation>
    </message>
    <message>
        <source>The class cannot be shown: %1</source>
        <translation>Non è possibile mostrare la classe: %1</translation>
    </message>
    <message>
        <source>Your teacher has set you new work: %1.</source>
        <translation>Il tuo insegnante ti ha dato un nuovo compito: %1.</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Just write zero!</source>
        <translation>Scrivi semplicemente zero!</translation>
    </message>
    <message>
        <source>Just write down the number %1!</source>
        <translation>Scrivi semplicemente il numero %1!</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just write down any Carried Tens.</source>
        <translation>Ora hai passato l&apos;ultimo numero. Scrivi semplicemente il riporto, se c&apos;è.</translation>
    </message>
    <message>
        <source>Add %1 to itself. Write down the result.</source>
        <translation>Somma %1 a sé stesso. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Add %1 to itself. Carry Tens. Write down the result.</source>
        <translation>Somma %1 a sé stesso. Riporta le decine. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say HALF the last number and subtract TWO. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Ora hai passato l&apos;ultimo numero. Di&apos; semplicemente la METÀ dell&apos;ultimo numero e togli DUE. Lascia perdere il resto. Riporta le decine. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Double the resulting number. Write down the result.</source>
        <translation>Togli %1 da DIECI. Raddoppia il numero che ottieni. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Ten. Double the resulting number. Since the original number %1 is odd, add FIVE. Write down the result.</source>
        <translation>Prima togli %1 da dieci. Raddoppia il numero che ottieni. Siccome il numero di partenza %1 è dispari, aggiungi CINQUE. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Subtract %1 from Nine. Double the result. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Togli %1 da nove. Raddoppia il risultato. Aggiungi la metà del numero precedente del numero da moltiplicare. Lascia perdere il resto. Riporta le decine. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Nine. Double the result. Since %1 is an odd number, add FIVE. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Prima togli %1 da nove. Raddoppia il risultato. Siccome %1 è un numero dispari, aggiungi CINQUE. Aggiungi la metà del numero precedente del numero da moltiplicare. Lascia perdere il resto. Riporta le decine. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number and subtract one. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Ora hai passato l&apos;ultimo numero. Di&apos; semplicemente la metà dell&apos;ultimo numero e togli uno. Lascia perdere il resto. Riporta le decine. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Subtract %1 from Ten. Write down the result.</source>
        <translation>Togli %1 da dieci. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Ten. Since %1 is an odd number, add Five. Write down the result.</source>
        <translation>Prima togli %1 da dieci. Siccome %1 è un numero dispari, aggiungi cinque. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Subtract %1 from Nine, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Togli %1 da nove, poi aggiungi la metà del numero precedente del numero da moltiplicare. Lascia perdere il resto. Riporta le decine. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Nine. Since %1 is an odd number, add Five, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Prima togli %1 da nove. Siccome %1 è un numero dispari, aggiungi cinque, poi aggiungi la metà del numero precedente del numero da moltiplicare. Lascia perdere il resto. Riporta le decine. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number. Drop any fraction. Write down the result.</source>
        <translation>Ora hai passato l&apos;ultimo numero. Di&apos; semplicemente la metà dell&apos;ultimo numero. Lascia perdere il resto. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Since %1 is an even number, write down Zero.</source>
        <translation>Siccome %1 è un numero pari, scrivi zero.</translation>
    </message>
    <message>
        <source>Since %1 is an odd number, write down Five.</source>
        <translation>Siccome %1 è un numero dispari, scrivi cinque.</translation>
    </message>
    <message>
        <source>Since %1 is an even number, say Zero, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.</source>
        <translation>Siccome %1 è un numero pari, di&apos; zero, poi aggiungi la metà del numero precedente del numero da moltiplicare. Lascia perdere il resto. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Since %1 is an odd number, say Five, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.</source>
        <translation>Siccome %1 è un numero dispari, di&apos; cinque, poi aggiungi la metà del numero precedente del numero da moltiplicare. Lascia perdere il resto. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say HALF the last number. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Ora hai passato l&apos;ultimo numero. Di&apos; semplicemente la METÀ dell&apos;ultimo numero. Lascia perdere il resto. Riporta le decine. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Say the number. Write down the result.</source>
        <translation>Di&apos; il numero. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Say the number. Since %1 is an odd number, add FIVE. Write down the result.</source>
        <translation>Di&apos; il numero. Siccome %1 è un numero dispari, aggiungi CINQUE. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Say the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Di&apos; il numero. Aggiungi la metà del numero precedente del numero da moltiplicare. Lascia perdere il resto. Riporta le decine. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Say the number. Since %1 is an odd number, add FIVE, then add HALF the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Di&apos; il numero. Siccome %1 è un numero dispari, aggiungi CINQUE, poi aggiungi la METÀ del numero precedente del numero da moltiplicare. Lascia perdere il resto. Riporta le decine. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Ora hai passato l&apos;ultimo numero. Di&apos; semplicemente la metà dell&apos;ultimo numero. Lascia perdere il resto. Riporta le decine. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Double the number. Write down the result.</source>
        <translation>Raddoppia il numero. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Double the number. Since %1 is an odd number, add Five. Write down the result.</source>
        <translation>Raddoppia il numero. Siccome %1 è un numero dispari, aggiungi cinque. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Double the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Raddoppia il numero. Aggiungi la metà del numero precedente del numero da moltiplicare. Lascia perdere il resto. Riporta le decine. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Double the number. Since %1 is an odd number, add Five. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Raddoppia il numero. Siccome %1 è un numero dispari, aggiungi cinque. Aggiungi la metà del numero precedente del numero da moltiplicare. Lascia perdere il resto. Riporta le decine. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just reduce the last number by TWO. Carry Tens. Write down the result.</source>
        <translation>Ora hai passato l&apos;ultimo numero. Togli semplicemente DUE all&apos;ultimo numero. Riporta le decine. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Double the result. Write down the result.</source>
        <translation>Togli %1 da DIECI. Raddoppia il risultato. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Subtract %1 from NINE. Double the result. Add the preceding number of the multiplicand. Carry Tens. Write down the result.</source>
        <translation>Togli %1 da NOVE. Raddoppia il risultato. Aggiungi il numero precedente del numero da moltiplicare. Riporta le decine. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Say the last number. Reduce it by ONE. Carry Tens. Write down the result.</source>
        <translation>Ora hai passato l&apos;ultimo numero. Di&apos; l&apos;ultimo numero. Toglici UNO. Riporta le decine. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Write down the result.</source>
        <translation>Togli %1 da DIECI. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Subtract %1 from NINE. Add the preceding number of the multiplicand. Carry Tens. Write down the result.</source>
        <translation>Togli %1 da NOVE. Aggiungi il numero precedente del numero da moltiplicare. Riporta le decine. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; non è un numero intero valido</translation>
    </message>
    <message>
        <source>Rule for Zero:</source>
        <translation>Regola dello zero:</translation>
    </message>
    <message>
        <source>Zero times any number is Zero!</source>
        <translation>Zero per qualsiasi numero fa zero!</translation>
    </message>
    <message>
        <source>Rule for One:</source>
        <translation>Regola dell&apos;uno:</translation>
    </message>
    <message>
        <source>Simply copy down the number unchanged!</source>
        <translation>Ricopia semplicemente il numero così com&apos;è!</translation>
    </message>
    <message>
        <source>Rule for Two:</source>
        <translation>Regola del due:</translation>
    </message>
    <message>
        <source>Add each digit of the multiplicand to itself. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Somma ogni cifra del numero a sé stessa. Aggiungi il &quot;riporto&quot;. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Rule for Three:</source>
        <translation>Regola del tre:</translation>
    </message>
    <message>
        <source>First step:</source>
        <translation>Primo passo:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Double the result. If the original number is Odd, add FIVE. Write down the result.</source>
        <translation>Togli la prima cifra del numero da DIECI. Raddoppia il risultato. Se la cifra di partenza è dispari, aggiungi CINQUE. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Middle steps:</source>
        <translation>Passi di mezzo:</translation>
    </message>
    <message>
        <source>Subtract each middle number from NINE. Double the result. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Do this to the last number of the multiplicand.</source>
        <translation>Togli ogni cifra di mezzo da NOVE. Raddoppia il risultato. Aggiungi la METÀ del vicino senza il resto. Se la cifra di partenza è dispari, aggiungi CINQUE. Fai così fino all&apos;ultima cifra del numero.</translation>
    </message>
    <message>
        <source>Last step:</source>
        <translation>Ultimo passo:</translation>
    </message>
    <message>
        <source>Take HALF the last number and reduce it by TWO. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Prendi la METÀ dell&apos;ultima cifra e togli DUE. Aggiungi il &quot;riporto&quot;. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Rule for Four:</source>
        <translation>Regola del quattro:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. If the original number is Odd, add FIVE. Write down the result.</source>
        <translation>Togli la prima cifra del numero da DIECI. Se la cifra di partenza è dispari, aggiungi CINQUE. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Subtract each number from NINE. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Do this to the last number. Add carried tens. Write down the result.</source>
        <translation>Togli ogni cifra da NOVE. Aggiungi la METÀ del vicino senza il resto. Se la cifra di partenza è dispari, aggiungi CINQUE. Fai così fino all&apos;ultima cifra. Aggiungi il riporto. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Take HALF of the left-hand number, and subtract ONE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Prendi la METÀ della cifra a sinistra e togli UNO. Aggiungi il &quot;riporto&quot;. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Rule for Five:</source>
        <translation>Regola del cinque:</translation>
    </message>
    <message>
        <source>Just LOOK at the number to see if it is Odd or Even.</source>
        <translation>GUARDA soltanto la cifra per vedere se è dispari o pari.</translation>
    </message>
    <message>
        <source>If the original number is even, say ZERO, but if the original number is Odd, say FIVE.</source>
        <translation>Se la cifra di partenza è pari, di&apos; ZERO, ma se è dispari, di&apos; CINQUE.</translation>
    </message>
    <message>
        <source>Add HALF of the neighbor without the fractions. Write down the result</source>
        <translation>Aggiungi la METÀ del vicino senza il resto. Scrivi il risultato</translation>
    </message>
    <message>
        <source>Interestingly, there will never be &quot;carried tens&quot; in this rule.</source>
        <translation>Curiosamente, con questa regola non c&apos;è mai un &quot;riporto&quot;.</translation>
    </message>
    <message>
        <source>Rule for Six:</source>
        <translation>Regola del sei:</translation>
    </message>
    <message>
        <source>Take each number of the multiplicand in turn. Add HALF the neighbor. If the original number is Odd, add FIVE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Prendi una per volta ogni cifra del numero. Aggiungi la METÀ del vicino. Se la cifra di partenza è dispari, aggiungi CINQUE. Aggiungi il &quot;riporto&quot;. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Rule for Seven:</source>
        <translation>Regola del sette:</translation>
    </message>
    <message>
        <source>Take each number of the multiplicand in turn.</source>
        <translation>Prendi una per volta ogni cifra del numero.</translation>
    </message>
    <message>
        <source>Double it. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Raddoppiala. Aggiungi la METÀ del vicino senza il resto. Se la cifra di partenza è dispari, aggiungi CINQUE. Aggiungi il &quot;riporto&quot;. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Rule for Eight:</source>
        <translation>Regola dell&apos;otto:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Double the result. Write down the result.</source>
        <translation>Togli la prima cifra del numero da DIECI. Raddoppia il risultato. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Subtract each following number from NINE. Double the result. Add the WHOLE neighbor. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Togli ogni cifra seguente da NOVE. Raddoppia il risultato. Aggiungi il vicino INTERO. Aggiungi il &quot;riporto&quot;. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Do this to the left-hand number as well.</source>
        <translation>Fai così anche con la cifra a sinistra.</translation>
    </message>
    <message>
        <source>Take the left-hand number, and reduce it by TWO. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Prendi la cifra a sinistra e togli DUE. Aggiungi il &quot;riporto&quot;. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Rule for Nine:</source>
        <translation>Regola del nove:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Write down the result.</source>
        <translation>Togli la prima cifra del numero da DIECI. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Subtract each number from NINE. Add the WHOLE neighbor. Write down the result.</source>
        <translation>Togli ogni cifra da NOVE. Aggiungi il vicino INTERO. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Take the left hand number and reduce it by ONE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Prendi la cifra a sinistra e togli UNO. Aggiungi il &quot;riporto&quot;. Scrivi il risultato.</translation>
    </message>
    <message>
        <source>Zero times any number is zero: the product is 0.</source>
        <translation>Zero per qualsiasi numero fa zero: il prodotto è 0.</translation>
    </message>
    <message>
        <source>Copy each digit of the multiplicand, from the right. There are no carried tens.</source>
        <translation>Copia ogni cifra del numero, da destra. Non c&apos;è riporto.</translation>
    </message>
    <message>
        <source>Each step, from the right: double the digit and add the carried tens.</source>
        <translation>Ogni passo, da destra: raddoppia la cifra e aggiungi il riporto.</translation>
    </message>
    <message>
        <source>Last step: write the carried tens.</source>
        <translation>Ultimo passo: scrivi il riporto.</translation>
    </message>
    <message>
        <source>Write the last digit of each result and carry its tens to the next step.</source>
        <translation>Scrivi l&apos;ultima cifra di ogni risultato e porta le decine al passo seguente.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten and double. If the digit is odd, add five.</source>
        <translation>Primo passo: togli la cifra da dieci e raddoppia. Se la cifra è dispari, aggiungi cinque.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine and double. If the digit is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Passi di mezzo: togli la cifra da nove e raddoppia. Se la cifra è dispari, aggiungi cinque. Aggiungi metà del vicino, senza il resto. Aggiungi il riporto.</translation>
    </message>
    <message>
        <source>Last step: take half of the neighbor, dropping the fraction, subtract two and add the carried tens.</source>
        <translation>Ultimo passo: prendi metà del vicino, senza il resto, togli due e aggiungi il riporto.</translation>
    </message>
    <message>
        <source>The neighbor is the digit on the right. Write the last digit of each result and carry its tens to the next step.</source>
        <translation>Il vicino è la cifra a destra. Scrivi l&apos;ultima cifra di ogni risultato e porta le decine al passo seguente.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten. If the digit is odd, add five.</source>
        <translation>Primo passo: togli la cifra da dieci. Se la cifra è dispari, aggiungi cinque.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine. If the digit is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Passi di mezzo: togli la cifra da nove. Se la cifra è dispari, aggiungi cinque. Aggiungi metà del vicino, senza il resto. Aggiungi il riporto.</translation>
    </message>
    <message>
        <source>Last step: take half of the neighbor, dropping the fraction, subtract one and add the carried tens.</source>
        <translation>Ultimo passo: prendi metà del vicino, senza il resto, togli uno e aggiungi il riporto.</translation>
    </message>
    <message>
        <source>Each step, from the right: start with five if the digit is odd, with zero if it is even. Add half of the neighbor, dropping the fraction.</source>
        <translation>Ogni passo, da destra: comincia con cinque se la cifra è dispari, con zero se è pari. Aggiungi metà del vicino, senza il resto.</translation>
    </message>
    <message>
        <source>Last step: write half of the neighbor, dropping the fraction.</source>
        <translation>Ultimo passo: scrivi metà del vicino, senza il resto.</translation>
    </message>
    <message>
        <source>The neighbor is the digit on the right. There are never carried tens.</source>
        <translation>Il vicino è la cifra a destra. Non c&apos;è mai riporto.</translation>
    </message>
    <message>
        <source>Each step, from the right: take the digit. If it is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Ogni passo, da destra: prendi la cifra. Se è dispari, aggiungi cinque. Aggiungi metà del vicino, senza il resto. Aggiungi il riporto.</translation>
    </message>
    <message>
        <source>Last step: take half of the neighbor, dropping the fraction, and add the carried tens.</source>
        <translation>Ultimo passo: prendi metà del vicino, senza il resto, e aggiungi il riporto.</translation>
    </message>
    <message>
        <source>Each step, from the right: double the digit. If it is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Ogni passo, da destra: raddoppia la cifra. Se è dispari, aggiungi cinque. Aggiungi metà del vicino, senza il resto. Aggiungi il riporto.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten and double.</source>
        <translation>Primo passo: togli la cifra da dieci e raddoppia.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine and double. Add the whole neighbor and the carried tens.</source>
        <translation>Passi di mezzo: togli la cifra da nove e raddoppia. Aggiungi il vicino intero e il riporto.</translation>
    </message>
    <message>
        <source>Last step: take the neighbor, subtract two and add the carried tens.</source>
        <translation>Ultimo passo: prendi il vicino, togli due e aggiungi il riporto.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten.</source>
        <translation>Primo passo: togli la cifra da dieci.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine. Add the whole neighbor and the carried tens.</source>
        <translation>Passi di mezzo: togli la cifra da nove. Aggiungi il vicino intero e il riporto.</translation>
    </message>
    <message>
        <source>Last step: take the neighbor, subtract one and add the carried tens.</source>
        <translation>Ultimo passo: prendi il vicino, togli uno e aggiungi il riporto.</translation>
    </message>
    <message>
        <source>You forgot the carried ten.</source>
        <translation>Hai dimenticato il riporto.</translation>
    </message>
    <message>
        <source>You forgot to add five for an odd digit.</source>
        <translation>Hai dimenticato di aggiungere cinque per una cifra dispari.</translation>
    </message>
    <message>
        <source>Take half of the neighbor, not the whole neighbor.</source>
        <translation>Prendi metà del vicino, non il vicino intero.</translation>
    </message>
    <message>
        <source>Drop the fraction when you halve.</source>
        <translation>Lascia perdere il resto quando dimezzi.</translation>
    </message>
    <message>
        <source>Subtract from nine here, not from ten.</source>
        <translation>Qui togli da nove, non da dieci.</translation>
    </message>
    <message>
        <source>Subtract from ten here, not from nine.</source>
        <translation>Qui togli da dieci, non da nove.</translation>
    </message>
    <message>
        <source>Write only the last digit of the result.</source>
        <translation>Scrivi solo l&apos;ultima cifra del risultato.</translation>
    </message>
    <message>
        <source>Add five only when the digit is odd.</source>
        <translation>Aggiungi cinque solo quando la cifra è dispari.</translation>
    </message>
    <message>
        <source>Remember to subtract in the last step.</source>
        <translation>Ricordati di togliere nell&apos;ultimo passo.</translation>
    </message>
    <message>
        <source>Work the step out; the neighbor is only part of it.</source>
        <translation>Svolgi il passo; il vicino ne è solo una parte.</translation>
    </message>
    <message>
        <source>Forgot the carried ten</source>
        <translation>Ha dimenticato il riporto</translation>
    </message>
    <message>
        <source>Forgot to add five for an odd digit</source>
        <translation>Ha dimenticato di aggiungere cinque per una cifra dispari</translation>
    </message>
    <message>
        <source>Took the whole neighbor, not half of it</source>
        <translation>Ha preso il vicino intero, non la sua metà</translation>
    </message>
    <message>
        <source>Kept the fraction when halving</source>
        <translation>Ha tenuto il resto dimezzando</translation>
    </message>
    <message>
        <source>Subtracted from ten where nine was due</source>
        <translation>Ha tolto da dieci dove andava nove</translation>
    </message>
    <message>
        <source>Subtracted from nine where ten was due</source>
        <translation>Ha tolto da nove dove andava dieci</translation>
    </message>
    <message>
        <source>Wrote more than the last digit of the result</source>
        <translation>Ha scritto più dell&apos;ultima cifra del risultato</translation>
    </message>
    <message>
        <source>Added five for an even digit</source>
        <translation>Ha aggiunto cinque per una cifra pari</translation>
    </message>
    <message>
        <source>Forgot to subtract in the last step</source>
        <translation>Ha dimenticato di togliere nell&apos;ultimo passo</translation>
    </message>
    <message>
        <source>Wrote the neighbor instead of working the step</source>
        <translation>Ha scritto il vicino invece di svolgere il passo</translation>
    </message>
    <message>
        <source>%1 is odd. Write five.</source>
        <translation>%1 è dispari. Scrivi cinque.</translation>
    </message>
    <message>
        <source>take %1</source>
        <translation>prendi %1</translation>
    </message>
    <message>
        <source>subtract %1 from nine</source>
        <translation>togli %1 da nove</translation>
    </message>
    <message>
        <source>subtract %1 from ten</source>
        <translation>togli %1 da dieci</translation>
    </message>
    <message>
        <source>double</source>
        <translation>raddoppia</translation>
    </message>
    <message>
        <source>%1 is even, so no five</source>
        <translation>%1 è pari, quindi niente cinque</translation>
    </message>
    <message>
        <source>add five because %1 is odd</source>
        <translation>aggiungi cinque perché %1 è dispari</translation>
    </message>
    <message>
        <source>take five because %1 is odd</source>
        <translation>prendi cinque perché %1 è dispari</translation>
    </message>
    <message>
        <source>add half of %1 dropping the fraction</source>
        <translation>aggiungi metà di %1 senza il resto</translation>
    </message>
    <message>
        <source>add half of %1</source>
        <translation>aggiungi metà di %1</translation>
    </message>
    <message>
        <source>write half of %1 dropping the fraction</source>
        <translation>scrivi metà di %1 senza il resto</translation>
    </message>
    <message>
        <source>write half of %1</source>
        <translation>scrivi metà di %1</translation>
    </message>
    <message>
        <source>take half of %1 dropping the fraction</source>
        <translation>prendi metà di %1 senza il resto</translation>
    </message>
    <message>
        <source>take half of %1</source>
        <translation>prendi metà di %1</translation>
    </message>
    <message>
        <source>add the whole neighbor %1</source>
        <translation>aggiungi il vicino intero %1</translation>
    </message>
    <message>
        <source>write the neighbor %1</source>
        <translation>scrivi il vicino %1</translation>
    </message>
    <message>
        <source>take the neighbor %1</source>
        <translation>prendi il vicino %1</translation>
    </message>
    <message>
        <source>subtract %1</source>
        <translation>togli %1</translation>
    </message>
    <message>
        <source>add the carried ten 1</source>
        <translation>aggiungi il riporto 1</translation>
    </message>
    <message>
        <source>add the carried tens %1</source>
        <translation>aggiungi il riporto %1</translation>
    </message>
    <message>
        <source>write the carried ten 1</source>
        <translation>scrivi il riporto 1</translation>
    </message>
    <message>
        <source>write the carried tens %1</source>
        <translation>scrivi il riporto %1</translation>
    </message>
    <message>
        <source>Zero times any number is zero.</source>
        <translation>Zero per qualsiasi numero fa zero.</translation>
    </message>
    <message>
        <source>There is nothing to add here.</source>
        <translation>Qui non c&apos;è niente da aggiungere.</translation>
    </message>
    <message>
        <source>The number is %1.</source>
        <translation>Il numero è %1.</translation>
    </message>
    <message>
        <source>%1 is odd: %2 + 5 = %3.</source>
        <translation>%1 è dispari: %2 + 5 = %3.</translation>
    </message>
    <message>
        <source>%1 is odd: five.</source>
        <translation>%1 è dispari: cinque.</translation>
    </message>
    <message>
        <source>%1 is even: no five.</source>
        <translation>%1 è pari: niente cinque.</translation>
    </message>
    <message>
        <source>Half of %1 is %2.</source>
        <translation>La metà di %1 è %2.</translation>
    </message>
    <message>
        <source>Half of %1 is %2: %3 + %2 = %4.</source>
        <translation>La metà di %1 è %2: %3 + %2 = %4.</translation>
    </message>
    <message>
        <source>The neighbor is %1.</source>
        <translation>Il vicino è %1.</translation>
    </message>
    <message>
        <source>The carried ten is 1.</source>
        <translation>Il riporto è 1.</translation>
    </message>
    <message>
        <source>The carried tens are %1.</source>
        <translation>Il riporto è %1.</translation>
    </message>
    <message>
        <source>Which digit do you write?</source>
        <translation>Quale cifra scrivi?</translation>
    </message>
    <message>
        <source>Write %1.</source>
        <translation>Scrivi %1.</translation>
    </message>
</context>
<context>
    <name>workpage</name>
    <message>
        <source>units</source>
        <translation>unità</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>decine</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>centinaia</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>migliaia</translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation>decine di migliaia</translation>
    </message>
    <message>
        <source>place %1</source>
        <translation>posto %1</translation>
    </message>
</context>
<context>
    <name>workpage::WorkPageView</name>
    <message>
        <source>Carried tens from the %1 digit</source>
        <translation>Riporto dalla cifra delle %1</translation>
    </message>
    <message>
        <source>Whole answer</source>
        <translation>Risposta intera</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Segno</translation>
    </message>
    <message>
        <source>Marker on the %1 digit, %2</source>
        <translation>Segno sulla cifra delle %1, %2</translation>
    </message>
    <message>
        <source>Not right, try again</source>
        <translation>Non è giusto, riprova</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Calcolo</translation>
    </message>
    <message>
        <source>Rings the multiplicand digit being worked on</source>
        <translation>Cerchia la cifra del numero su cui si sta lavorando</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <comment>label above the cells</comment>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <comment>label above the cell</comment>
        <translation>Per</translation>
    </message>
    <message>
        <source>Product</source>
        <comment>label above the cells</comment>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Multiplicand, %1 digit</source>
        <translation>Numero, cifra delle %1</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Moltiplicatore</translation>
    </message>
    <message>
        <source>The tens this step carries to the next digit on the left</source>
        <translation>Le decine che questo passo riporta alla cifra seguente a sinistra</translation>
    </message>
    <message>
        <source>Product, %1 digit</source>
        <translation>Risultato, cifra delle %1</translation>
    </message>
    <message>
        <source>Shown while Help, Show Answer is checked</source>
        <translation>Mostrato mentre Aiuto, Mostra la risposta è spuntato</translation>
    </message>
    <message>
        <source>Advice and rule</source>
        <translation>Consiglio e regola</translation>
    </message>
    <message>
        <source>Step by step advice</source>
        <translation>Consiglio passo per passo</translation>
    </message>
    <message>
        <source>What to do for the product digit being written</source>
        <translation>Che cosa fare per la cifra del risultato che si sta scrivendo</translation>
    </message>
    <message>
        <source>Divider between advice and rule</source>
        <translation>Separatore tra consiglio e regola</translation>
    </message>
    <message>
        <source>Complete algorithm</source>
        <translation>Procedimento completo</translation>
    </message>
    <message>
        <source>The whole rule for the multiplier</source>
        <translation>La regola intera per il moltiplicatore</translation>
    </message>
</context>
<context>
    <name>worksheet</name>
    <message>
        <source>Choose at least one multiplier.</source>
        <translation>Scegli almeno un moltiplicatore.</translation>
    </message>
    <message>
        <source>A multiplier must be a digit from 0 to 9, not %1.</source>
        <translation>Un moltiplicatore deve essere una cifra da 0 a 9, non %1.</translation>
    </message>
    <message>
        <source>The number of digits must lie between 1 and 4.</source>
        <translation>Il numero di cifre deve essere tra 1 e 4.</translation>
    </message>
    <message>
        <source>The number of problems must be from 1 to %1, not %2.</source>
        <translation>Il numero di calcoli deve essere da 1 a %1, non %2.</translation>
    </message>
    <message>
        <source>These multipliers and digits allow only %1 different problems, not %2.</source>
        <translation>Questi moltiplicatori e queste cifre permettono solo %1 calcoli diversi, non %2.</translation>
    </message>
</context>
<context>
    <name>worksheet::WorksheetDialog</name>
    <message>
        <source>Worksheet</source>
        <translation>Scheda di esercizi</translation>
    </message>
    <message>
        <source>Multipliers</source>
        <translation>Moltiplicatori</translation>
    </message>
    <message>
        <source>Multiplier %1</source>
        <translation>Moltiplicatore %1</translation>
    </message>
    <message>
        <source>The current &amp;lesson&apos;s</source>
        <translation>Quelli della &amp;lezione attuale</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>With the answer &amp;key</source>
        <translation>Con le &amp;soluzioni</translation>
    </message>
    <message>
        <source>Multiplicand &amp;digits:</source>
        <translation>&amp;Cifre del numero:</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Calcoli:</translation>
    </message>
    <message>
        <source>Fewest multiplicand digits</source>
        <translation>Minimo di cifre del numero</translation>
    </message>
    <message>
        <source>Most multiplicand digits</source>
        <translation>Massimo di cifre del numero</translation>
    </message>
    <message>
        <source>Number of problems</source>
        <translation>Numero di calcoli</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Anteprima...</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Salva come PDF...</translation>
    </message>
    <message>
        <source>&amp;New Problems</source>
        <translation>&amp;Nuovi calcoli</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save Worksheet</source>
        <translation>Salva la scheda di esercizi</translation>
    </message>
    <message>
        <source>worksheet.pdf</source>
        <translation>scheda.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
</context>
</TS>
