<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QObject</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication: %1</source>
        <translation>Multiplicación Zembrisk: %1</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>ficha</translation>
    </message>
    <message>
        <source>rule cards</source>
        <translation>tarjetas de reglas</translation>
    </message>
    <message>
        <source>answer key</source>
        <translation>soluciones</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication worksheet</source>
        <translation>Ficha de multiplicación Zembrisk</translation>
    </message>
    <message>
        <source>Name: %1   Date: %2</source>
        <translation>Nombre: %1   Fecha: %2</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>none yet</source>
        <translation>todavía ninguno</translation>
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
        <translation>Multiplicación Zembrisk: informe de %1 — %2</translation>
    </message>
    <message>
        <source>First step</source>
        <translation>Primer paso</translation>
    </message>
    <message>
        <source>Middle steps</source>
        <translation>Pasos del medio</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>Último paso</translation>
    </message>
    <message>
        <source>One-digit product</source>
        <translation>Resultado de una cifra</translation>
    </message>
    <message>
        <source>x %1</source>
        <translation>x %1</translation>
    </message>
    <message>
        <source>Nothing written yet.</source>
        <translation>Todavía no hay nada escrito.</translation>
    </message>
    <message>
        <source>Problems: %L1, solved: %L2. Time spent: %3.</source>
        <translation>Operaciones: %L1, resueltas: %L2. Tiempo: %3.</translation>
    </message>
    <message>
        <source>Lessons done: %1. Passed: %2.</source>
        <translation>Lecciones hechas: %1. Aprobadas: %2.</translation>
    </message>
    <message>
        <source>Mastery map: how often the first digit written was right</source>
        <translation>Mapa de aciertos: cuántas veces la primera cifra escrita estaba bien</translation>
    </message>
    <message>
        <source>First digits right, by day</source>
        <translation>Primeras cifras bien, por día</translation>
    </message>
    <message>
        <source>Slips found most often</source>
        <translation>Despistes más frecuentes</translation>
    </message>
    <message>
        <source>No slip found so far.</source>
        <translation>Todavía no se ha encontrado ningún despiste.</translation>
    </message>
    <message>
        <source>%L1 × %2</source>
        <translation>%L1 × %2</translation>
    </message>
    <message>
        <source>Work from the teacher</source>
        <translation>Trabajo del profesor</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Pendiente:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Done:</source>
        <translation>Hecho:</translation>
    </message>
    <message>
        <source>Pupils: %L1. Problems: %L2, solved: %L3.</source>
        <translation>Alumnos: %L1. Operaciones: %L2, resueltas: %L3.</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Visto por última vez</translation>
    </message>
    <message>
        <source>Lessons done</source>
        <translation>Lecciones hechas</translation>
    </message>
    <message>
        <source>First digits right</source>
        <translation>Primeras cifras bien</translation>
    </message>
    <message>
        <source>Slip most often</source>
        <translation>Despiste más frecuente</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>Mastery map of the class</source>
        <translation>Mapa de aciertos de la clase</translation>
    </message>
    <message>
        <source>There is no pupil called %1.</source>
        <translation>No hay ningún alumno llamado %1.</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication report for %1</source>
        <translation>Informe de multiplicación Zembrisk de %1</translation>
    </message>
    <message>
        <source>class %1</source>
        <translation>clase %1</translation>
    </message>
    <message>
        <source>%1 (not done: %2)</source>
        <translation>%1 (sin terminar: %2)</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication report for class %1</source>
        <translation>Multiplicación Zembrisk: informe de la clase %1</translation>
    </message>
    <message>
        <source>Steps learned: %1 of %2.</source>
        <translation>Pasos aprendidos: %1 de %2.</translation>
    </message>
</context>
<context>
    <name>TfAbout</name>
    <message>
        <source>About Zembrisk Math</source>
        <translation>Acerca de Multiplicación Zembrisk</translation>
    </message>
    <message>
        <source>Zembrisk Math</source>
        <translation>Cálculo Zembrisk</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Abre %1 en el navegador</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
</context>
<context>
    <name>TfCorrect</name>
    <message>
        <source>Correct!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Well done picture</source>
        <translation>Imagen: muy bien</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
</context>
<context>
    <name>TfMain</name>
    <message>
        <source>Zembrisk Multiplication</source>
        <translation>Multiplicación Zembrisk</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Story page</source>
        <translation>Página de la historia</translation>
    </message>
    <message>
        <source>Work page</source>
        <translation>Página de cálculo</translation>
    </message>
    <message>
        <source>Multi-digit page</source>
        <translation>Página de números de varias cifras</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>&amp;Story Page</source>
        <translation>&amp;Historia</translation>
    </message>
    <message>
        <source>&amp;Work Page</source>
        <translation>Página de &amp;cálculo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Show Answer</source>
        <translation>&amp;Mostrar la respuesta</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Práctica</translation>
    </message>
    <message>
        <source>&amp;Next Problem</source>
        <translation>&amp;Siguiente operación</translation>
    </message>
    <message>
        <source>&amp;Lessons...</source>
        <translation>&amp;Lecciones...</translation>
    </message>
    <message>
        <source>&amp;Explain Steps</source>
        <translation>&amp;Explicar los pasos</translation>
    </message>
    <message>
        <source>P&amp;upil...</source>
        <translation>Al&amp;umno...</translation>
    </message>
    <message>
        <source>P&amp;rogress...</source>
        <translation>P&amp;rogreso...</translation>
    </message>
    <message>
        <source>&amp;Class...</source>
        <translation>&amp;Clase...</translation>
    </message>
    <message>
        <source>&amp;Worksheet...</source>
        <translation>&amp;Ficha...</translation>
    </message>
    <message>
        <source>P&amp;upil: %1...</source>
        <translation>Al&amp;umno: %1...</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>A pencil writing a product</source>
        <translation>Un lápiz escribe un resultado</translation>
    </message>
    <message>
        <source>A worked multiplication on coloured tiles</source>
        <translation>Una multiplicación resuelta sobre baldosas de colores</translation>
    </message>
    <message>
        <source>The maker</source>
        <translation>El creador</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Abre %1 en el navegador</translation>
    </message>
    <message>
        <source>The story</source>
        <translation>La historia</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>Leer en &amp;voz alta</translation>
    </message>
    <message>
        <source>Read A&amp;gain</source>
        <translation>Leer &amp;otra vez</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Tutor&apos;s Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Same as the Computer</source>
        <translation>Como el &amp;ordenador</translation>
    </message>
    <message>
        <source>The tutor will follow the computer&apos;s language when it starts again.</source>
        <translation>El tutor seguirá el idioma del ordenador cuando vuelva a empezar.</translation>
    </message>
    <message>
        <source>The tutor will speak %1 when it starts again.</source>
        <translation>Idioma elegido: %1. Se usará cuando el tutor vuelva a empezar.</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>Cerrar sesió&amp;n</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>A tutor for rapid multiplication by a one-digit number.</source>
        <translation>Un tutor para multiplicar rápido por un número de una cifra.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
    <message>
        <source>Makes the practice problems reproducible: the same seed poses the same problems.</source>
        <translation>Hace repetibles las operaciones de práctica: la misma semilla plantea las mismas operaciones.</translation>
    </message>
    <message>
        <source>Starts lesson N (1 to %1) on the work page.</source>
        <translation>Empieza la lección N (de 1 a %1) en la página de cálculo.</translation>
    </message>
    <message>
        <source>Writes a worksheet to the PDF file FILE and ends; no window opens.</source>
        <translation>Escribe una ficha en el archivo PDF FILE y termina; no se abre ninguna ventana.</translation>
    </message>
    <message>
        <source>The worksheet&apos;s multipliers, such as 7,8 or 2-9 (default 2-9).</source>
        <translation>Los multiplicadores de la ficha, por ejemplo 7,8 o 2-9 (por defecto 2-9).</translation>
    </message>
    <message>
        <source>The number of multiplicand digits, such as 3 or 2-4 (default 1-4).</source>
        <translation>El número de cifras del número que se multiplica, por ejemplo 3 o 2-4 (por defecto 1-4).</translation>
    </message>
    <message>
        <source>The number of problems, 1 to %1 (default %2).</source>
        <translation>El número de operaciones, de 1 a %1 (por defecto %2).</translation>
    </message>
    <message>
        <source>Leaves the answer key out of the worksheet.</source>
        <translation>Deja las soluciones fuera de la ficha.</translation>
    </message>
    <message>
        <source>Chooses the pupil NAME, adding them when new: their work is recorded.</source>
        <translation>Elige al alumno NAME y lo añade si es nuevo: su trabajo queda registrado.</translation>
    </message>
    <message>
        <source>Keeps the records in the SQLite file FILE instead of the user&apos;s data folder, or sends them to the class server postgresql://USER@HOST:PORT/DATABASE.</source>
        <translation>Guarda el registro en el archivo SQLite FILE en lugar de la carpeta de datos del usuario, o lo envía al servidor de la clase postgresql://USER@HOST:PORT/DATABASE.</translation>
    </message>
    <message>
        <source>Writes every digit recorded for the pupil (--pupil) to the CSV file FILE and ends; no window opens.</source>
        <translation>Escribe cada cifra registrada del alumno (--pupil) en el archivo CSV FILE y termina; no se abre ninguna ventana.</translation>
    </message>
    <message>
        <source>Writes one row per problem recorded for the pupil (--pupil), or for the class (--class), to the CSV file FILE and ends; no window opens.</source>
        <translation>Escribe una fila por cada operación registrada del alumno (--pupil), o de la clase (--class), en el archivo CSV FILE y termina; no se abre ninguna ventana.</translation>
    </message>
    <message>
        <source>Writes the report of the pupil (--pupil), or of the class (--class), to the PDF file FILE and ends; no window opens.</source>
        <translation>Escribe el informe del alumno (--pupil), o de la clase (--class), en el archivo PDF FILE y termina; no se abre ninguna ventana.</translation>
    </message>
    <message>
        <source>Opens the teacher&apos;s view of the class whose records are on the server ADDRESS (postgresql://USER@HOST:PORT/DATABASE) instead of the tutor.</source>
        <translation>Abre, en lugar del tutor, la vista del profesor de la clase cuyo registro está en el servidor ADDRESS (postgresql://USER@HOST:PORT/DATABASE).</translation>
    </message>
    <message>
        <source>Shows the program in the language CODE, such as de, es, fr or en, instead of the system&apos;s language.</source>
        <translation>Muestra el programa en el idioma CODE, por ejemplo de, es, fr o en, en lugar del idioma del sistema.</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licencia GPLv3+: GNU GPL versión 3 o posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Esto es software libre: usted es libre de modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, dentro de lo permitido por la ley.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <translation>La semilla debe ser un número entero de 0 a 4294967295, no «%1».</translation>
    </message>
    <message>
        <source>The lesson must be a number from 1 to %1, not &apos;%2&apos;.</source>
        <translation>La lección debe ser un número de 1 a %1, no «%2».</translation>
    </message>
    <message>
        <source>A multiplier must be a digit from 0 to 9, not &apos;%1&apos;.</source>
        <translation>Un multiplicador debe ser una cifra de 0 a 9, no «%1».</translation>
    </message>
    <message>
        <source>The digits must be a range within 1 to 4, such as 2-4, not &apos;%1&apos;.</source>
        <translation>Las cifras deben ser un intervalo entre 1 y 4, por ejemplo 2-4, no «%1».</translation>
    </message>
    <message>
        <source>The number of problems must be from 1 to %1, not &apos;%2&apos;.</source>
        <translation>El número de operaciones debe ir de 1 a %1, no «%2».</translation>
    </message>
    <message>
        <source>The PDF file must be named, as in --worksheet sheet.pdf.</source>
        <translation>Hay que nombrar el archivo PDF, como en --worksheet ficha.pdf.</translation>
    </message>
    <message>
        <source>The records file must be named, as in --database records.sqlite.</source>
        <translation>Hay que nombrar el archivo del registro, como en --database registro.sqlite.</translation>
    </message>
    <message>
        <source>The CSV file must be named, as in --export-csv records.csv.</source>
        <translation>Hay que nombrar el archivo CSV, como en --export-csv registro.csv.</translation>
    </message>
    <message>
        <source>--export-csv needs the pupil whose records it writes: --pupil NAME.</source>
        <translation>--export-csv necesita al alumno cuyo registro escribe: --pupil NAME.</translation>
    </message>
    <message>
        <source>--export-csv and --worksheet cannot be given together.</source>
        <translation>--export-csv y --worksheet no se pueden dar juntos.</translation>
    </message>
    <message>
        <source>The file must be named, as in --%1 %2.</source>
        <translation>Hay que nombrar el archivo, como en --%1 %2.</translation>
    </message>
    <message>
        <source>--%1 needs the pupil (--pupil NAME) or the class (--class ADDRESS).</source>
        <translation>--%1 necesita al alumno (--pupil NAME) o la clase (--class ADDRESS).</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be given together.</source>
        <translation>--%1 y --%2 no se pueden dar juntos.</translation>
    </message>
    <message>
        <source>--class opens the class alone; it cannot be given with --%1.</source>
        <translation>--class abre solo la clase; no se puede dar con --%1.</translation>
    </message>
    <message>
        <source>The language must be a code such as de or en, not &apos;%1&apos;.</source>
        <translation>El idioma debe ser un código como de o en, no «%1».</translation>
    </message>
    <message>
        <source>The class NAME of the school whose records are on the class server (--class, or --database with --pupil); a teacher&apos;s new class is made.</source>
        <translation>La clase NOMBRE del colegio cuyo registro está en el servidor de la clase (--class, o --database con --pupil); se crea una clase nueva del profesor.</translation>
    </message>
    <message>
        <source>Makes the school&apos;s records on the server ADDRESS, or brings them up to date (a class&apos;s records among them), as the school&apos;s administrator, and ends.</source>
        <translation>Crea el registro del colegio en el servidor DIRECCIÓN, o lo pone al día (también el de una clase), como administrador del colegio, y termina.</translation>
    </message>
    <message>
        <source>--class-name names a class of the class server given with --class or --database.</source>
        <translation>--class-name nombra una clase del servidor de la clase dado con --class o --database.</translation>
    </message>
    <message>
        <source>--set-up-school sets up the school alone; it cannot be given with --%1.</source>
        <translation>--set-up-school solo crea el registro del colegio; no se puede dar con --%1.</translation>
    </message>
    <message>
        <source>Writes everything kept about the pupil (--pupil), one CSV file per table, into the new or empty folder FOLDER and ends; of a class&apos;s pupil with --class and --class-name.</source>
        <translation>Escribe todo lo que se guarda del alumno (--pupil), un archivo CSV por tabla, en la carpeta FOLDER, nueva o vacía, y termina; para un alumno de una clase con --class y --class-name.</translation>
    </message>
    <message>
        <source>The folder must be named, as in --export-pupil ada-records.</source>
        <translation>Hay que nombrar la carpeta, como en --export-pupil registro-ada.</translation>
    </message>
    <message>
        <source>--export-pupil needs the pupil whose records it writes: --pupil NAME.</source>
        <translation>--export-pupil necesita el alumno cuyo registro escribe: --pupil NOMBRE.</translation>
    </message>
    <message>
        <source>Adds the pupil NAME to the class (--class with --class-name) and prints the code they sign in with, and ends.</source>
        <translation>Añade el alumno NOMBRE a la clase (--class con --class-name), escribe el código con el que inicia sesión y termina.</translation>
    </message>
    <message>
        <source>--add-pupil adds a pupil to a class: --class ADDRESS --class-name NAME.</source>
        <translation>--add-pupil añade un alumno a una clase: --class DIRECCIÓN --class-name NOMBRE.</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>no file was named</source>
        <translation>no se nombró ningún archivo</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>es un enlace que no lleva a ninguna parte</translation>
    </message>
    <message>
        <source>it is not an ordinary file, and it is left as it is</source>
        <translation>no es un archivo normal, y se deja como está</translation>
    </message>
    <message>
        <source>it is a database or a file kept beside one, and it is left as it is</source>
        <translation>es una base de datos o un archivo guardado junto a una, y se deja como está</translation>
    </message>
    <message>
        <source>No printer is set up on this computer. Save as PDF instead.</source>
        <translation>No hay ninguna impresora configurada en este ordenador. Guarda como PDF en su lugar.</translation>
    </message>
</context>
<context>
    <name>maker</name>
    <message>
        <source>Small steps, quick minds: arithmetic that sticks.</source>
        <translation>Pasos pequeños, mentes rápidas: cálculo que se queda.</translation>
    </message>
    <message>
        <source>Write to us at hello@example.org</source>
        <translation>Escríbenos a hello@example.org</translation>
    </message>
    <message>
        <source>Version %1 by %2</source>
        <translation>Versión %1 de %2</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the pages could not be drawn.</source>
        <translation>No se puede escribir %1: no se pudieron dibujar las páginas.</translation>
    </message>
    <message>
        <source>Your school has set this on this computer.</source>
        <translation>Tu escuela ha fijado esto en este ordenador.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>this language&apos;s name, in itself</comment>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>platform::HelpViewer</name>
    <message>
        <source>Zembrisk Help</source>
        <translation>Ayuda de Zembrisk</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be opened.</source>
        <translation>No se pudo abrir el archivo de ayuda «%1».</translation>
    </message>
    <message>
        <source>It leads outside the help folder.</source>
        <translation>Lleva fuera de la carpeta de ayuda.</translation>
    </message>
    <message>
        <source>It should be installed beside the program or in its data folder.</source>
        <translation>Debería estar instalado junto al programa o en su carpeta de datos.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>It is larger than %1 KB.</source>
        <translation>Es más grande que %1 KB.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be shown.</source>
        <translation>No se pudo mostrar el archivo de ayuda «%1».</translation>
    </message>
    <message>
        <source>Its parts are nested more deeply than this viewer allows.</source>
        <translation>Sus partes están anidadas a más profundidad de la que permite esta ventana.</translation>
    </message>
    <message>
        <source>Its pictures together are larger than this viewer allows.</source>
        <translation>Sus imágenes juntas son más grandes de lo que permite esta ventana.</translation>
    </message>
</context>
<context>
    <name>practice</name>
    <message>
        <source>Lesson %1</source>
        <translation>Lección %1</translation>
    </message>
    <message>
        <source>Your weak steps</source>
        <translation>Tus pasos para repasar</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, para el %2</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <extracomment>How a due day is written: QDate format, &quot;Friday 18 December&quot;.</extracomment>
        <translation>dddd d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>From your teacher: %1</source>
        <translation>De tu profe: %1</translation>
    </message>
    <message>
        <source>Zero and one</source>
        <translation>Cero y uno</translation>
    </message>
    <message>
        <source>Two: double each digit</source>
        <translation>Dos: duplica cada cifra</translation>
    </message>
    <message>
        <source>Five: odd or even</source>
        <translation>Cinco: par o impar</translation>
    </message>
    <message>
        <source>Six: the number and half the neighbor</source>
        <translation>Seis: la cifra y la mitad de la vecina</translation>
    </message>
    <message>
        <source>Seven: double it and half the neighbor</source>
        <translation>Siete: el doble y la mitad de la vecina</translation>
    </message>
    <message>
        <source>Nine: from ten, then from nine</source>
        <translation>Nueve: desde diez, luego desde nueve</translation>
    </message>
    <message>
        <source>Eight: from nine and double</source>
        <translation>Ocho: desde nueve y el doble</translation>
    </message>
    <message>
        <source>Four: from nine and half the neighbor</source>
        <translation>Cuatro: desde nueve y la mitad de la vecina</translation>
    </message>
    <message>
        <source>Three: the longest rule</source>
        <translation>Tres: la regla más larga</translation>
    </message>
    <message>
        <source>Zeros inside the number</source>
        <translation>Ceros dentro del número</translation>
    </message>
    <message>
        <source>Carrying two tens</source>
        <translation>Llevar dos decenas</translation>
    </message>
    <message>
        <source>Mixed review</source>
        <translation>Repaso mezclado</translation>
    </message>
    <message numerus="yes">
        <source>%Ln problem(s) times %1</source>
        <translation>
            <numerusform>%Ln operación por %1</numerusform>
            <numerusform>%Ln operaciones por %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, for the whole class</source>
        <translation>%1, para toda la clase</translation>
    </message>
    <message>
        <source>%1, for %2</source>
        <translation>%1, para %2</translation>
    </message>
    <message>
        <source>worked %L1 of %L2</source>
        <translation>hechas %L1 de %L2</translation>
    </message>
    <message>
        <source>Not quite. Look at the rule again.</source>
        <translation>Casi. Mira otra vez la regla.</translation>
    </message>
    <message>
        <source>Not quite. Check each step again.</source>
        <translation>Casi. Revisa otra vez cada paso.</translation>
    </message>
</context>
<context>
    <name>practice::ExplainWindow</name>
    <message>
        <source>Explain Steps</source>
        <translation>Explicar los pasos</translation>
    </message>
    <message>
        <source>Explanation of the step</source>
        <translation>Explicación del paso</translation>
    </message>
</context>
<context>
    <name>practice::LessonsDialog</name>
    <message>
        <source>Lessons</source>
        <translation>Lecciones</translation>
    </message>
    <message>
        <source>Your weak steps</source>
        <translation>Tus pasos para repasar</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source> (done, passed)</source>
        <translation> (hecha, aprobada)</translation>
    </message>
    <message>
        <source> (done)</source>
        <translation> (hecha)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>Choose a lesson: eight problems, the easy rules first.</source>
        <translation>Elige una lección: ocho operaciones, primero las reglas fáciles.</translation>
    </message>
</context>
<context>
    <name>practice::PracticeSession</name>
    <message>
        <source>Explain Steps - From your teacher, problem %1 of %2</source>
        <translation>Explicar los pasos - De tu profe, operación %1 de %2</translation>
    </message>
    <message>
        <source>Explain Steps - Your weak steps, problem %1 of %2</source>
        <translation>Explicar los pasos - Tus pasos para repasar, operación %1 de %2</translation>
    </message>
    <message>
        <source>Explain Steps - Lesson %1, problem %2 of %3</source>
        <translation>Explicar los pasos - Lección %1, operación %2 de %3</translation>
    </message>
    <message>
        <source>Explain Steps</source>
        <translation>Explicar los pasos</translation>
    </message>
    <message>
        <source>Your teacher&apos;s work is done.</source>
        <translation>El trabajo de tu profe está hecho.</translation>
    </message>
    <message>
        <source>Your weak steps are done.</source>
        <translation>Tus pasos para repasar están hechos.</translation>
    </message>
    <message>
        <source>Lesson %1, %2, is done.</source>
        <translation>La lección %1, %2, está hecha.</translation>
    </message>
    <message>
        <source>Wrong digits: %L1.</source>
        <translation>Cifras equivocadas: %L1.</translation>
    </message>
    <message>
        <source>That was the last lesson: well done!</source>
        <translation>Era la última lección: ¡muy bien!</translation>
    </message>
    <message>
        <source>Passed: well done!</source>
        <translation>Aprobada: ¡muy bien!</translation>
    </message>
    <message>
        <source>Next: lesson %1, %2.</source>
        <translation>Ahora: lección %1, %2.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Otra vez</translation>
    </message>
    <message>
        <source>&amp;Next Lesson</source>
        <translation>Lección &amp;siguiente</translation>
    </message>
    <message>
        <source>Only digits go here.</source>
        <translation>Aquí solo van cifras.</translation>
    </message>
    <message>
        <source>%1 x %2 = %3. Well done.</source>
        <translation>%1 x %2 = %3. Muy bien.</translation>
    </message>
    <message numerus="yes">
        <source>Right the first time: %L1 of %Ln problem(s).</source>
        <translation>
            <numerusform>Bien a la primera: %L1 de %Ln operación.</numerusform>
            <numerusform>Bien a la primera: %L1 de %Ln operaciones.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show Answer used: %L1 of %Ln problem(s).</source>
        <translation>
            <numerusform>Respuesta mostrada: %L1 de %Ln operación.</numerusform>
            <numerusform>Respuesta mostrada: %L1 de %Ln operaciones.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>To pass, solve %L1 of the %Ln problem(s) with no wrong digit and without Show Answer.</source>
        <translation>
            <numerusform>Para aprobar, resuelve %L1 de %Ln operación sin cifras equivocadas y sin mostrar la respuesta.</numerusform>
            <numerusform>Para aprobar, resuelve %L1 de las %Ln operaciones sin cifras equivocadas y sin mostrar la respuesta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your teacher&apos;s work is not done yet.</source>
        <translation>El trabajo de tu profe todavía no está terminado.</translation>
    </message>
    <message>
        <source>Your weak steps are not done yet.</source>
        <translation>Tus pasos para repasar todavía no están terminados.</translation>
    </message>
    <message>
        <source>Lesson %1, %2, is not done yet.</source>
        <translation>La lección %1, %2, todavía no está terminada.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln problem(s) skipped.</source>
        <translation>
            <numerusform>%Ln operación saltada.</numerusform>
            <numerusform>%Ln operaciones saltadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>To finish, work every problem: type its product.</source>
        <translation>Para terminar, haz cada operación: escribe su resultado.</translation>
    </message>
</context>
<context>
    <name>practice::ReadAloud</name>
    <message>
        <source>Try again.</source>
        <translation>Inténtalo otra vez.</translation>
    </message>
    <message>
        <source>Read Aloud cannot speak: the speech service is not running on this computer.</source>
        <translation>Leer en voz alta no puede hablar: el servicio de voz no está en marcha en este ordenador.</translation>
    </message>
    <message>
        <source>Read Aloud cannot speak: the speech service is not installed on this computer.</source>
        <translation>Leer en voz alta no puede hablar: el servicio de voz no está instalado en este ordenador.</translation>
    </message>
</context>
<context>
    <name>practice::SummaryDialog</name>
    <message>
        <source>Lesson done</source>
        <translation>Lección hecha</translation>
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
        <translation>%1 de %L2</translation>
    </message>
</context>
<context>
    <name>progress::AssignDialog</name>
    <message>
        <source>&amp;Due by:</source>
        <translation>&amp;Para el:</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Poner tarea</translation>
    </message>
    <message>
        <source>For the whole class.</source>
        <translation>Para toda la clase.</translation>
    </message>
    <message>
        <source>For: %1.</source>
        <translation>Para: %1.</translation>
    </message>
    <message>
        <source>A lesson</source>
        <translation>Una lección</translation>
    </message>
    <message>
        <source>Their weak steps</source>
        <translation>Sus pasos para repasar</translation>
    </message>
    <message>
        <source>A set of problems</source>
        <translation>Una serie de operaciones</translation>
    </message>
    <message>
        <source>Times %1</source>
        <translation>Por %1</translation>
    </message>
    <message>
        <source>Due by</source>
        <translation>Para el</translation>
    </message>
    <message>
        <source>&amp;Work:</source>
        <translation>&amp;Trabajo:</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>&amp;Lección:</translation>
    </message>
    <message>
        <source>Multipliers:</source>
        <translation>Multiplicadores:</translation>
    </message>
    <message>
        <source>&amp;Fewest multiplicand digits:</source>
        <translation>&amp;Menos cifras del número:</translation>
    </message>
    <message>
        <source>M&amp;ost multiplicand digits:</source>
        <translation>M&amp;ás cifras del número:</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Operaciones:</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>&amp;Poner</translation>
    </message>
</context>
<context>
    <name>progress::ClassServerDialog</name>
    <message>
        <source>Class server</source>
        <translation>Servidor de la clase</translation>
    </message>
    <message>
        <source>&amp;Address of the class server:</source>
        <translation>&amp;Dirección del servidor de la clase:</translation>
    </message>
    <message>
        <source>Address of the class server</source>
        <translation>Dirección del servidor de la clase</translation>
    </message>
    <message>
        <source>The teacher gives the address, such as postgresql://pc1@school-server/class. The password is not typed here: it is kept in the file .pgpass in your home folder. Leave the address empty to keep the records on this computer only.</source>
        <translation>Tu profe te da la dirección, por ejemplo postgresql://pc1@school-server/class. La contraseña no se escribe aquí: se guarda en el archivo .pgpass de tu carpeta personal. Deja la dirección vacía para guardar el registro solo en este ordenador.</translation>
    </message>
</context>
<context>
    <name>progress::ClassWindow</name>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Records of the class on %1</source>
        <translation>Registro de la clase en %1</translation>
    </message>
    <message>
        <source>&amp;Pupils:</source>
        <translation>&amp;Alumnos:</translation>
    </message>
    <message>
        <source>Pupils of the class</source>
        <translation>Alumnos de la clase</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Visto por última vez</translation>
    </message>
    <message>
        <source>Lessons done</source>
        <translation>Lecciones hechas</translation>
    </message>
    <message>
        <source>Right first digits</source>
        <translation>Primeras cifras bien</translation>
    </message>
    <message>
        <source>Slip found most often</source>
        <translation>Despiste más frecuente</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Wrong digits</source>
        <translation>Cifras equivocadas</translation>
    </message>
    <message>
        <source>Stuck</source>
        <translation>Atascado</translation>
    </message>
    <message>
        <source>Mastery map of</source>
        <translation>Mapa de aciertos de</translation>
    </message>
    <message>
        <source>&amp;Mastery map of:</source>
        <translation>&amp;Mapa de aciertos de:</translation>
    </message>
    <message>
        <source>Assi&amp;gnments:</source>
        <translation>Ta&amp;reas:</translation>
    </message>
    <message>
        <source>Assignments and who has done them</source>
        <translation>Tareas y quién las ha hecho</translation>
    </message>
    <message>
        <source>&amp;Export Class CSV...</source>
        <translation>&amp;Exportar la clase a CSV...</translation>
    </message>
    <message>
        <source>Saves every digit recorded for every pupil of the class, with the computer it came from, in a CSV file</source>
        <translation>Guarda cada cifra registrada de cada alumno de la clase, con el ordenador del que vino, en un archivo CSV</translation>
    </message>
    <message>
        <source>&amp;Assign...</source>
        <translation>&amp;Poner tarea...</translation>
    </message>
    <message>
        <source>Sets work for the pupils chosen in the list, or for the whole class when none is chosen</source>
        <translation>Pone tarea a los alumnos elegidos en la lista, o a toda la clase si no se elige ninguno</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Ac&amp;tualizar</translation>
    </message>
    <message>
        <source>Reads the class&apos;s records again</source>
        <translation>Vuelve a leer el registro de la clase</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Export Problems CSV</source>
        <translation>Exportar las operaciones a CSV</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Guardar el informe como PDF</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Leyendo...</translation>
    </message>
    <message>
        <source>The records cannot be read: %1</source>
        <translation>No se puede leer el registro: %1</translation>
    </message>
    <message>
        <source>The whole class</source>
        <translation>Toda la clase</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>%1 (passed: %2)</source>
        <translation>%1 (aprobadas: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>working</source>
        <translation>trabajando</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>stuck</source>
        <translation>atascado</translation>
    </message>
    <message>
        <source>Pupils: %L1. Problems: %L2, solved: %L3. Digits right the first time: %L4 of %L5.</source>
        <translation>Alumnos: %L1. Operaciones: %L2, resueltas: %L3. Cifras bien a la primera: %L4 de %L5.</translation>
    </message>
    <message>
        <source>%1: done by nobody yet</source>
        <translation>%1: nadie la ha hecho todavía</translation>
    </message>
    <message>
        <source>Read at %1.</source>
        <translation>Leído a las %1.</translation>
    </message>
    <message>
        <source>Export Class CSV</source>
        <translation>Exportar la clase a CSV</translation>
    </message>
    <message numerus="yes">
        <source>%1: done by %2 (%L3 of %Ln pupil(s))</source>
        <translation>
            <numerusform>%1: hecha por %2 (%L3 de %Ln alumno)</numerusform>
            <numerusform>%1: hecha por %2 (%L3 de %Ln alumnos)</numerusform>
        </translation>
    </message>
    <message>
        <source>idle</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>No longer in the class, so no longer chosen: %1.</source>
        <translation>Ya no está en la clase, así que ya no está elegido: %1.</translation>
    </message>
    <message>
        <source>The work was not set: %1</source>
        <translation>La tarea no se ha puesto: %1</translation>
    </message>
    <message>
        <source>The work was not set: the class server cannot be reached.</source>
        <translation>La tarea no se ha puesto: no se puede conectar con el servidor de la clase.</translation>
    </message>
    <message>
        <source>Class &amp;Name...</source>
        <translation>&amp;Nombre de la clase...</translation>
    </message>
    <message>
        <source>Gives the class the name its window and reports carry</source>
        <translation>Da a la clase el nombre que llevan su ventana y sus informes</translation>
    </message>
    <message>
        <source>Class %1 problems.csv</source>
        <translation>Clase %1 operaciones.csv</translation>
    </message>
    <message>
        <source>Class %1 report.pdf</source>
        <translation>Clase %1 informe.pdf</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Clase %1</translation>
    </message>
    <message>
        <source>%1; not done: %2</source>
        <translation>%1; sin terminar: %2</translation>
    </message>
    <message>
        <source>Class Name</source>
        <translation>Nombre de la clase</translation>
    </message>
    <message>
        <source>&amp;Name of the class, as its window and reports show it:</source>
        <translation>&amp;Nombre de la clase, como lo muestran su ventana y sus informes:</translation>
    </message>
    <message>
        <source>The class&apos;s name was not changed: %1</source>
        <translation>El nombre de la clase no se cambió: %1</translation>
    </message>
    <message>
        <source>Class %1 records.csv</source>
        <translation>Clase %1 registros.csv</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>C&amp;lass:</source>
        <translation>C&amp;lase:</translation>
    </message>
    <message>
        <source>Ne&amp;w Class...</source>
        <translation>Clase n&amp;ueva...</translation>
    </message>
    <message>
        <source>Makes a class of the school, yours, and opens it</source>
        <translation>Crea una clase del colegio para el profesor y la abre</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Clase nueva</translation>
    </message>
    <message>
        <source>&amp;Name of the new class:</source>
        <translation>&amp;Nombre de la clase nueva:</translation>
    </message>
    <message>
        <source>Delete Cla&amp;ss...</source>
        <translation>Eliminar la cla&amp;se...</translation>
    </message>
    <message>
        <source>Deletes the class with its pupils and all their records, after saying how many go</source>
        <translation>Elimina la clase con sus alumnos y todo su registro, tras decir cuántos se van</translation>
    </message>
    <message>
        <source>&amp;Teachers...</source>
        <translation>&amp;Profesores...</translation>
    </message>
    <message>
        <source>The class&apos;s teachers: yours adds and removes the others</source>
        <translation>Los profesores de la clase: el suyo añade y quita a los demás</translation>
    </message>
    <message>
        <source>P&amp;upil</source>
        <translation>Al&amp;umno</translation>
    </message>
    <message>
        <source>Moves the pupils chosen in the list to another class, or deletes them</source>
        <translation>Pasa los alumnos elegidos en la lista a otra clase, o los elimina</translation>
    </message>
    <message>
        <source>&amp;Move to Another Class...</source>
        <translation>&amp;Pasar a otra clase...</translation>
    </message>
    <message>
        <source>&amp;Delete with Their Records...</source>
        <translation>&amp;Eliminar con su registro...</translation>
    </message>
    <message>
        <source>the class server cannot be reached</source>
        <translation>no se puede llegar al servidor de la clase</translation>
    </message>
    <message>
        <source>Choose the pupils in the list first.</source>
        <translation>Elige primero los alumnos en la lista.</translation>
    </message>
    <message>
        <source>Not deleted: %1</source>
        <translation>No se ha eliminado: %1</translation>
    </message>
    <message>
        <source>You have no other class to move pupils to: New Class... makes one.</source>
        <translation>No tienes otra clase a la que pasar alumnos: Clase nueva... crea una.</translation>
    </message>
    <message>
        <source>Move to Another Class</source>
        <translation>Pasar a otra clase</translation>
    </message>
    <message>
        <source>Move %1 with their records to the class:</source>
        <translation>Pasar a %1 con su registro a la clase:</translation>
    </message>
    <message>
        <source>Not moved: %1</source>
        <translation>No se ha pasado: %1</translation>
    </message>
    <message>
        <source>Teachers of %1</source>
        <translation>Profesores de %1</translation>
    </message>
    <message>
        <source>Teachers of the class, its own first</source>
        <translation>Profesores de la clase, el suyo primero</translation>
    </message>
    <message>
        <source>T&amp;eachers of the class (its own teacher first):</source>
        <translation>P&amp;rofesores de la clase (el suyo primero):</translation>
    </message>
    <message>
        <source>Login name of a teacher to add</source>
        <translation>Nombre de usuario de un profesor que añadir</translation>
    </message>
    <message>
        <source>&amp;Login name:</source>
        <translation>&amp;Nombre de usuario:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message numerus="yes">
        <source>Delete %1 from the class with all their records (%Ln problems)? This cannot be undone; the class&apos;s computers drop what they keep of them.</source>
        <translation>
            <numerusform>¿Eliminar a %1 de la clase con todo su registro (%Ln operación)? No se puede deshacer; los ordenadores de la clase olvidan lo que guardan de ellos.</numerusform>
            <numerusform>¿Eliminar a %1 de la clase con todo su registro (%Ln operaciones)? No se puede deshacer; los ordenadores de la clase olvidan lo que guardan de ellos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the class %1 with its %Ln pupils and all their records?</source>
        <translation>
            <numerusform>¿Eliminar la clase %1 con su %Ln alumno y todo su registro?</numerusform>
            <numerusform>¿Eliminar la clase %1 con sus %Ln alumnos y todo su registro?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln problems go with them. This cannot be undone.</source>
        <translation>
            <numerusform>%Ln operación se va con ellos. No se puede deshacer.</numerusform>
            <numerusform>%Ln operaciones se van con ellos. No se puede deshacer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server refused %Ln of the class&apos;s entries; the computers keep them.</source>
        <translation>
            <numerusform>El servidor ha rechazado %Ln envío de la clase; los ordenadores lo guardan.</numerusform>
            <numerusform>El servidor ha rechazado %Ln envíos de la clase; los ordenadores los guardan.</numerusform>
        </translation>
    </message>
    <message>
        <source>The class %1 is deleted.</source>
        <translation>La clase %1 está eliminada.</translation>
    </message>
    <message>
        <source>You have no class here now: New Class... makes one.</source>
        <translation>Ahora no tienes ninguna clase aquí: Clase nueva... crea una.</translation>
    </message>
    <message>
        <source>&amp;Hand the Class Over...</source>
        <translation>&amp;Ceder la clase...</translation>
    </message>
    <message>
        <source>Makes the teacher chosen in the list the class&apos;s own teacher, in your place</source>
        <translation>Hace del profesor elegido en la lista el profesor de la clase, en tu lugar</translation>
    </message>
    <message>
        <source>Hand the class %1 to %2? They become its teacher, and you no longer have it.</source>
        <translation>¿Ceder la clase %1 a %2? Pasa a ser su profesor, y tú ya no la tienes.</translation>
    </message>
    <message>
        <source>The class %1 is %2&apos;s now.</source>
        <translation>La clase %1 es ahora de %2.</translation>
    </message>
    <message>
        <source>The class&apos;s pupils and their sign-in codes: add and rename pupils, new codes, sign-in cards</source>
        <translation>Los alumnos de la clase y sus códigos de acceso: añadir y renombrar alumnos, códigos nuevos, tarjetas de acceso</translation>
    </message>
    <message>
        <source>Save Sign-in Cards</source>
        <translation>Guardar las tarjetas de acceso</translation>
    </message>
    <message>
        <source>Class %1 sign-in cards.pdf</source>
        <translation>Clase %1 tarjetas de acceso.pdf</translation>
    </message>
    <message>
        <source>Pupils and &amp;Codes...</source>
        <translation>Alumnos y &amp;códigos...</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln came in offline)</source>
        <translation>
            <numerusform>%1 (%Ln llegó sin conexión)</numerusform>
            <numerusform>%1 (%Ln llegaron sin conexión)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the pupil&apos;s problems were done while their computer could not reach the class server, and arrived later.</source>
        <translation>
            <numerusform>%n operación del alumno se hizo mientras su ordenador no llegaba al servidor de la clase, y llegó más tarde.</numerusform>
            <numerusform>%n operaciones del alumno se hicieron mientras su ordenador no llegaba al servidor de la clase, y llegaron más tarde.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>progress::MasteryMap</name>
    <message>
        <source>Mastery map</source>
        <translation>Mapa de aciertos</translation>
    </message>
    <message>
        <source>One row for each multiplier, one column for each kind of step: how often the first digit written was right</source>
        <translation>Una fila por multiplicador, una columna por tipo de paso: cuántas veces la primera cifra escrita estaba bien</translation>
    </message>
    <message>
        <source>First step</source>
        <translation>Primer paso</translation>
    </message>
    <message>
        <source>Middle steps</source>
        <translation>Pasos del medio</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>Último paso</translation>
    </message>
    <message>
        <source>One-digit product</source>
        <translation>Resultado de una cifra</translation>
    </message>
    <message>
        <source>x %1</source>
        <translation>x %1</translation>
    </message>
    <message>
        <source>first step</source>
        <translation>primer paso</translation>
    </message>
    <message>
        <source>middle steps</source>
        <translation>pasos del medio</translation>
    </message>
    <message>
        <source>last step</source>
        <translation>último paso</translation>
    </message>
    <message>
        <source>one-digit product</source>
        <translation>resultado de una cifra</translation>
    </message>
    <message>
        <source>Times %1, %2: nothing written yet</source>
        <translation>Por %1, %2: todavía no hay nada escrito</translation>
    </message>
    <message>
        <source>Times %1, %2: %3 of %4 right the first time</source>
        <translation>Por %1, %2: %3 de %4 bien a la primera</translation>
    </message>
    <message>
        <source>learned</source>
        <translation>aprendido</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>aprendiendo</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>todavía no</translation>
    </message>
    <message>
        <source>Times %1, %2: %3, %4 of %5 right the first time</source>
        <translation>Por %1, %2: %3, %4 de %5 bien a la primera</translation>
    </message>
</context>
<context>
    <name>progress::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>&amp;Right the first time, by multiplier and step:</source>
        <translation>&amp;Bien a la primera, por multiplicador y por paso:</translation>
    </message>
    <message>
        <source>Chart by</source>
        <translation>Gráfico por</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Por día</translation>
    </message>
    <message>
        <source>By lesson</source>
        <translation>Por lección</translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation>&amp;Gráfico:</translation>
    </message>
    <message>
        <source>Chart of digits right the first time</source>
        <translation>Gráfico de las cifras bien a la primera</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar a CSV...</translation>
    </message>
    <message>
        <source>Saves every digit recorded for this pupil in a CSV file</source>
        <translation>Guarda cada cifra registrada de este alumno en un archivo CSV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Export Problems CSV</source>
        <translation>Exportar las operaciones a CSV</translation>
    </message>
    <message>
        <source>%1 problems.csv</source>
        <translation>operaciones de %1.csv</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Guardar el informe como PDF</translation>
    </message>
    <message>
        <source>%1 report.pdf</source>
        <translation>informe de %1.pdf</translation>
    </message>
    <message>
        <source>Records of %1</source>
        <translation>Registro de %1</translation>
    </message>
    <message>
        <source>The records cannot be read: %1</source>
        <translation>No se puede leer el registro: %1</translation>
    </message>
    <message>
        <source>Problems: %L1, solved: %L2. Digits right the first time: %L3 of %L4.</source>
        <translation>Operaciones: %L1, resueltas: %L2. Cifras bien a la primera: %L3 de %L4.</translation>
    </message>
    <message>
        <source>Lesson %1</source>
        <translation>Lección %1</translation>
    </message>
    <message>
        <source>Right the first time (%)</source>
        <translation>Bien a la primera (%)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>%.0f%</source>
        <extracomment>The labels of the chart&apos;s percent axis: %.0f is the number; write the sign where your language puts it.</extracomment>
        <translation>%.0f %</translation>
    </message>
    <message>
        <source>Digits right the first time, by day</source>
        <translation>Cifras bien a la primera, por día</translation>
    </message>
    <message>
        <source>Digits right the first time, by lesson</source>
        <translation>Cifras bien a la primera, por lección</translation>
    </message>
    <message>
        <source>Nothing recorded yet.</source>
        <translation>Todavía no hay nada registrado.</translation>
    </message>
    <message>
        <source>No slip found so far.</source>
        <translation>Todavía no se ha encontrado ningún despiste.</translation>
    </message>
    <message>
        <source>Slips found most often:</source>
        <translation>Despistes más frecuentes:</translation>
    </message>
    <message>
        <source>No lesson done yet.</source>
        <translation>Todavía no hay ninguna lección hecha.</translation>
    </message>
    <message>
        <source>Lessons done: %1.</source>
        <translation>Lecciones hechas: %1.</translation>
    </message>
    <message>
        <source>Passed: %1.</source>
        <translation>Aprobadas: %1.</translation>
    </message>
    <message>
        <source>Every lesson is passed.</source>
        <translation>Todas las lecciones están aprobadas.</translation>
    </message>
    <message>
        <source>Next: lesson %1, %2.</source>
        <translation>Ahora: lección %1, %2.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <source>%1 records.csv</source>
        <translation>registro de %1.csv</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln time(s))</source>
        <translation>
            <numerusform>%1 (%Ln vez)</numerusform>
            <numerusform>%1 (%Ln veces)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of this pupil&apos;s records were refused by the class server; they are kept on this computer.</source>
        <translation>
            <numerusform>El servidor de la clase rechazó %n registro de este alumno; se guarda en este ordenador.</numerusform>
            <numerusform>El servidor de la clase rechazó %n registros de este alumno; se guardan en este ordenador.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>progress::PupilDialog</name>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>&amp;Pupils:</source>
        <translation>&amp;Alumnos:</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Name of a new pupil, or the new name</source>
        <translation>Nombre de un alumno nuevo, o el nombre nuevo</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Adds a pupil with the name typed and chooses them</source>
        <translation>Añade un alumno con el nombre escrito y lo elige</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Cambiar nombre</translation>
    </message>
    <message>
        <source>Gives the pupil chosen in the list the name typed</source>
        <translation>Da el nombre escrito al alumno elegido en la lista</translation>
    </message>
    <message>
        <source>The records are kept on this computer.</source>
        <translation>El registro se guarda en este ordenador.</translation>
    </message>
    <message>
        <source>The records are sent to the class server %1.</source>
        <translation>El registro se envía al servidor de la clase %1.</translation>
    </message>
    <message>
        <source>Class &amp;server...</source>
        <translation>&amp;Servidor de la clase...</translation>
    </message>
    <message>
        <source>Sends the records to the class&apos;s server, or keeps them here</source>
        <translation>Envía el registro al servidor de la clase, o lo guarda aquí</translation>
    </message>
    <message>
        <source>Pupils whose records go to a class server cannot be renamed here.</source>
        <translation>Los alumnos cuyo registro va a un servidor de la clase no se pueden renombrar aquí.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>E&amp;legir</translation>
    </message>
    <message>
        <source>No Pupil</source>
        <translation>Ningún alumno</translation>
    </message>
    <message>
        <source>Stops recording: no pupil is chosen</source>
        <translation>Deja de registrar: no hay ningún alumno elegido</translation>
    </message>
    <message>
        <source>%1 is in the list.</source>
        <translation>%1 está en la lista.</translation>
    </message>
    <message>
        <source>%1 is now called %2.</source>
        <translation>%1 se llama ahora %2.</translation>
    </message>
    <message>
        <source>The pupils cannot be read: %1</source>
        <translation>No se pueden leer los alumnos: %1</translation>
    </message>
    <message>
        <source>C&amp;lass:</source>
        <translation>Clas&amp;e:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>(choose the class)</source>
        <translation>(elige la clase)</translation>
    </message>
</context>
<context>
    <name>progress::PupilsDialog</name>
    <message>
        <source>Pupils of %1</source>
        <translation>Alumnos de %1</translation>
    </message>
    <message>
        <source>Pupils of the class and their sign-in codes</source>
        <translation>Alumnos de la clase y sus códigos de acceso</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>&amp;Pupils (a code shows here once, when it is made):</source>
        <translation>&amp;Alumnos (un código se ve aquí una vez, cuando se crea):</translation>
    </message>
    <message>
        <source>Name of a pupil to add</source>
        <translation>Nombre de un alumno para añadir</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Adds the pupil named, with a new code</source>
        <translation>Añade el alumno nombrado, con un código nuevo</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Cambiar nombre...</translation>
    </message>
    <message>
        <source>Gives the pupil chosen another name</source>
        <translation>Da otro nombre al alumno elegido</translation>
    </message>
    <message>
        <source>New &amp;Code</source>
        <translation>Código &amp;nuevo</translation>
    </message>
    <message>
        <source>Makes a new code for each pupil chosen; their old code stops working</source>
        <translation>Crea un código nuevo para cada alumno elegido; el anterior deja de valer</translation>
    </message>
    <message>
        <source>&amp;Let Sign In</source>
        <translation>&amp;Dejar entrar</translation>
    </message>
    <message>
        <source>Lets the pupils chosen sign in again at once after wrong codes, with their code</source>
        <translation>Deja que los alumnos elegidos vuelvan a entrar enseguida tras códigos equivocados, con su código</translation>
    </message>
    <message>
        <source>&amp;End Sign-ins</source>
        <translation>&amp;Terminar los accesos</translation>
    </message>
    <message>
        <source>Ends every sign-in of the pupils chosen; work not yet sent from them is kept aside</source>
        <translation>Termina cada acceso de los alumnos elegidos; el trabajo aún no enviado se aparta</translation>
    </message>
    <message>
        <source>&amp;Sign-in Cards...</source>
        <translation>&amp;Tarjetas de acceso...</translation>
    </message>
    <message>
        <source>Makes new codes for the pupils chosen, or the whole class, and saves a page of cards with each name and code as a PDF file</source>
        <translation>Crea códigos nuevos para los alumnos elegidos, o toda la clase, y guarda una página de tarjetas con cada nombre y código como archivo PDF</translation>
    </message>
    <message>
        <source>given</source>
        <translation>dado</translation>
    </message>
    <message>
        <source>no code yet</source>
        <translation>aún sin código</translation>
    </message>
    <message>
        <source>locked after wrong codes until %1</source>
        <translation>bloqueado tras códigos equivocados hasta las %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sign-in(s) may still send work</source>
        <translation>
            <numerusform>%Ln acceso aún puede enviar trabajo</numerusform>
            <numerusform>%Ln accesos aún pueden enviar trabajo</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose one pupil in the list first.</source>
        <translation>Elige primero un alumno de la lista.</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Cambiar el nombre de %1</translation>
    </message>
    <message>
        <source>&amp;New name for %1:</source>
        <translation>&amp;Nombre nuevo para %1:</translation>
    </message>
    <message>
        <source>Choose the pupils in the list first.</source>
        <translation>Elige primero los alumnos de la lista.</translation>
    </message>
    <message numerus="yes">
        <source>Make new codes for %Ln pupil(s) and save their cards? Their old codes stop working, and each sign-in of theirs ends.</source>
        <translation>
            <numerusform>¿Crear un código nuevo para %Ln alumno y guardar su tarjeta? El código anterior deja de valer, y termina cada uno de sus accesos.</numerusform>
            <numerusform>¿Crear códigos nuevos para %Ln alumnos y guardar sus tarjetas? Los códigos anteriores dejan de valer, y termina cada uno de sus accesos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a new code for %1? The old one stops working, and each sign-in of theirs ends.</source>
        <translation>¿Crear un código nuevo para %1? El anterior deja de valer, y termina cada acceso.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sign-in(s) ended.</source>
        <translation>
            <numerusform>%Ln acceso terminado.</numerusform>
            <numerusform>%Ln accesos terminados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign-in cards of %1</source>
        <translation>Tarjetas de acceso de %1</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Clase %1</translation>
    </message>
    <message>
        <source>Choose your name, then type your code.</source>
        <translation>Elige tu nombre y luego escribe tu código.</translation>
    </message>
</context>
<context>
    <name>progress::ScrollingWindow</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Pro&amp;blems CSV...</source>
        <translation>Exportar las opera&amp;ciones a CSV...</translation>
    </message>
    <message>
        <source>Saves one line for every problem recorded in a CSV file</source>
        <translation>Guarda una fila por cada operación registrada en un archivo CSV</translation>
    </message>
    <message>
        <source>Pr&amp;int Report...</source>
        <translation>&amp;Imprimir el informe...</translation>
    </message>
    <message>
        <source>Prints a report of the records shown here</source>
        <translation>Imprime un informe del registro que se ve aquí</translation>
    </message>
    <message>
        <source>Save Report as P&amp;DF...</source>
        <translation>Guardar el informe como P&amp;DF...</translation>
    </message>
    <message>
        <source>Saves a report of the records shown here as a PDF file</source>
        <translation>Guarda un informe del registro que se ve aquí como archivo PDF</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Leyendo...</translation>
    </message>
    <message>
        <source>Saved in %1.</source>
        <translation>Guardado en %1.</translation>
    </message>
</context>
<context>
    <name>progress::SignInDialog</name>
    <message numerus="yes">
        <source>Too many wrong codes. Wait %n minute(s) and try again, or ask your teacher.</source>
        <translation>
            <numerusform>Demasiados códigos equivocados. Espera %n minuto y vuelve a intentarlo, o pregunta a tu profesor.</numerusform>
            <numerusform>Demasiados códigos equivocados. Espera %n minutos y vuelve a intentarlo, o pregunta a tu profesor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Your code</source>
        <translation>Tu código</translation>
    </message>
    <message>
        <source>The six digits your teacher gave you</source>
        <translation>Las seis cifras que te dio tu profesor</translation>
    </message>
    <message>
        <source>Type your &amp;code:</source>
        <translation>Escribe tu &amp;código:</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>Borrar la última cifra</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>&amp;Entrar</translation>
    </message>
    <message>
        <source>Your code has six digits.</source>
        <translation>Tu código tiene seis cifras.</translation>
    </message>
    <message>
        <source>Checking your code...</source>
        <translation>Comprobando tu código...</translation>
    </message>
    <message>
        <source>That code is not right. Try again, or ask your teacher.</source>
        <translation>Ese código no es correcto. Inténtalo otra vez, o pregunta a tu profesor.</translation>
    </message>
    <message>
        <source>You have no code yet. Ask your teacher for one.</source>
        <translation>Todavía no tienes código. Pídele uno a tu profesor.</translation>
    </message>
    <message>
        <source>Your teacher has not put you in this class yet. Ask your teacher.</source>
        <translation>Tu profesor todavía no te ha puesto en esta clase. Pregúntale.</translation>
    </message>
    <message numerus="yes">
        <source>The class server cannot be reached, and you have not signed in on this computer in the last %n hour(s). Ask your teacher.</source>
        <translation>
            <numerusform>No se puede llegar al servidor de la clase, y no has entrado en este ordenador en la última %n hora. Pregunta a tu profesor.</numerusform>
            <numerusform>No se puede llegar al servidor de la clase, y no has entrado en este ordenador en las últimas %n horas. Pregunta a tu profesor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>The assignment could not be set in %1 (%2).</source>
        <translation>No se pudo poner la tarea en %1 (%2).</translation>
    </message>
    <message>
        <source>A finished assignment could not be recorded in %1 (%2).</source>
        <translation>No se pudo registrar una tarea terminada en %1 (%2).</translation>
    </message>
    <message>
        <source>its queue for the class server was written by a newer version of this program (queue version %1; this version knows up to %2)</source>
        <translation>su cola para el servidor de la clase la escribió una versión más nueva de este programa (versión de la cola %1; esta versión conoce hasta la %2)</translation>
    </message>
    <message>
        <source>The class server %1 cannot be reached (%2).</source>
        <translation>No se puede llegar al servidor de la clase %1 (%2).</translation>
    </message>
    <message>
        <source>The class server %1 cannot be used (%2).</source>
        <translation>No se puede usar el servidor de la clase %1 (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2).</source>
        <translation>No se puede usar %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is the records file itself; choose another file for the export.</source>
        <translation>%1 es el propio archivo del registro; elige otro archivo para exportar.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2).</source>
        <translation>No se puede escribir %1 (%2).</translation>
    </message>
    <message>
        <source>There is no pupil called %1 in %2.</source>
        <translation>No hay ningún alumno llamado %1 en %2.</translation>
    </message>
    <message>
        <source>The records in %1 cannot be read (%2).</source>
        <translation>No se puede leer el registro de %1 (%2).</translation>
    </message>
    <message>
        <source>The records module (%1) is not installed.</source>
        <translation>El módulo del registro (%1) no está instalado.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name cannot be empty.</source>
        <translation>El nombre de un alumno no puede estar vacío.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name can have at most %1 characters.</source>
        <translation>El nombre de un alumno puede tener como mucho %1 caracteres.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name cannot hold control characters.</source>
        <translation>El nombre de un alumno no puede tener caracteres de control.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name cannot begin with = + - or @.</source>
        <translation>El nombre de un alumno no puede empezar por = + - o @.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 no es un archivo.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>No se puede leer %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is not a records file of this program.</source>
        <translation>%1 no es un archivo de registro de este programa.</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be read (%2).</source>
        <translation>%1 está dañado y no se puede leer (%2).</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be read.</source>
        <translation>%1 está dañado y no se puede leer.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed.</source>
        <translation>El controlador SQLite de Qt no está instalado.</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2).</source>
        <translation>No se puede abrir %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close it and try again.</source>
        <translation>%1 lo está usando otro programa. Ciérralo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>%1 is not a class server address such as postgresql://USER@HOST:5432/DATABASE.</source>
        <translation>%1 no es una dirección de servidor de la clase como postgresql://USUARIO@SERVIDOR:5432/BASE.</translation>
    </message>
    <message>
        <source>A class server address may not hold the password: put it in ~/.pgpass or PGPASSWORD.</source>
        <translation>La dirección de un servidor de la clase no puede llevar la contraseña: ponla en ~/.pgpass o en PGPASSWORD.</translation>
    </message>
    <message>
        <source>%1 must name the user, the server and the database: postgresql://USER@HOST:5432/DATABASE.</source>
        <translation>%1 debe nombrar el usuario, el servidor y la base de datos: postgresql://USUARIO@SERVIDOR:5432/BASE.</translation>
    </message>
    <message>
        <source>The class server setting %1 is not one this program passes on (it knows %2).</source>
        <translation>Este programa no transmite el ajuste %1 del servidor de la clase (conoce %2).</translation>
    </message>
    <message>
        <source>The pupil %1 could not be added (%2).</source>
        <translation>No se pudo añadir al alumno %1 (%2).</translation>
    </message>
    <message>
        <source>Pupils whose records go to a class server cannot be renamed here.</source>
        <translation>Los alumnos cuyo registro va a un servidor de la clase no se pueden renombrar aquí.</translation>
    </message>
    <message>
        <source>There is already a pupil called %1.</source>
        <translation>Ya hay un alumno llamado %1.</translation>
    </message>
    <message>
        <source>The pupil %1 could not be renamed (%2).</source>
        <translation>No se pudo cambiar el nombre del alumno %1 (%2).</translation>
    </message>
    <message>
        <source>A problem could not be recorded in %1 (%2).</source>
        <translation>No se pudo registrar una operación en %1 (%2).</translation>
    </message>
    <message>
        <source>A problem could not be recorded in %1: there is no pupil called %2.</source>
        <translation>No se pudo registrar una operación en %1: no hay ningún alumno llamado %2.</translation>
    </message>
    <message>
        <source>A lesson could not be recorded in %1 (%2).</source>
        <translation>No se pudo registrar una lección en %1 (%2).</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of this program (records version %2; this version knows up to %3).</source>
        <translation>%1 lo escribió una versión más nueva de este programa (versión del registro %2; esta versión conoce hasta la %3).</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed, so the class server cannot be reached: install the package libqt6sql6-psql.</source>
        <translation>El controlador PostgreSQL de Qt no está instalado, así que no se puede llegar al servidor de la clase: instala el paquete libqt6sql6-psql.</translation>
    </message>
    <message>
        <source>%1 is in use on %2 since %3. Close the tutor there and try again.</source>
        <translation>%1 está en uso en %2 desde las %3. Cierra el programa allí y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>No pupil is chosen: %1</source>
        <translation>No hay ningún alumno elegido: %1</translation>
    </message>
    <message numerus="yes">
        <source>The class server refused %n entries; they are kept on this computer (%1).</source>
        <translation>
            <numerusform>El servidor de la clase rechazó %n envío; se guarda en este ordenador (%1).</numerusform>
            <numerusform>El servidor de la clase rechazó %n envíos; se guardan en este ordenador (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Work on an assignment could not be recorded in %1 (%2).</source>
        <translation>El trabajo en una tarea no se pudo guardar en %1 (%2).</translation>
    </message>
    <message>
        <source>A class&apos;s name is 1 to %1 characters, without invisible characters, and does not begin with = + - or @.</source>
        <translation>El nombre de una clase tiene de 1 a %1 caracteres, sin caracteres invisibles, y no empieza por = + - ni @.</translation>
    </message>
    <message>
        <source>The class&apos;s name could not be kept in %1 (%2).</source>
        <translation>El nombre de la clase no se pudo guardar en %1 (%2).</translation>
    </message>
    <message>
        <source>These records have no class to name.</source>
        <translation>Estos registros no son de ninguna clase a la que dar nombre.</translation>
    </message>
    <message>
        <source>The records of %1 cannot be read (%2). Practice goes on without them: the lessons as if from the start, and no work from the teacher.</source>
        <translation>El registro de %1 no se puede leer (%2). La práctica sigue sin él: las lecciones como desde el principio y sin tareas del profesor.</translation>
    </message>
    <message>
        <source>The school has a class called %1 already.</source>
        <translation>El colegio ya tiene una clase llamada %1.</translation>
    </message>
    <message>
        <source>The school&apos;s records at %1 cannot be set up: %2</source>
        <translation>El registro del colegio en %1 no se puede crear: %2</translation>
    </message>
    <message>
        <source>the roles %1 are missing; the administrator makes them first (NOLOGIN).</source>
        <translation>faltan los papeles %1; el administrador los crea primero (NOLOGIN).</translation>
    </message>
    <message>
        <source>%1 is a teacher; the school&apos;s administrator sets up its records.</source>
        <translation>%1 es un profesor; el administrador del colegio crea su registro.</translation>
    </message>
    <message>
        <source>%1 may not act as zembrisk_owner.</source>
        <translation>%1 no puede actuar como zembrisk_owner.</translation>
    </message>
    <message>
        <source>The school&apos;s records are set up at %1 (records version %2). Each teacher opens a class with: zembrisk --class ADDRESS --class-name NAME.</source>
        <translation>El registro del colegio está creado en %1 (versión %2). Cada profesor abre una clase con: zembrisk --class DIRECCIÓN --class-name NOMBRE.</translation>
    </message>
    <message>
        <source>The class&apos;s records at %1 are now a school&apos;s (records version %2): the class %3 keeps its %4 pupils and %5 problems, and %6 is its teacher.</source>
        <translation>El registro de la clase en %1 es ahora el de un colegio (versión %2): la clase %3 conserva sus %4 alumnos y %5 problemas, y %6 es su profesor.</translation>
    </message>
    <message>
        <source>The school&apos;s records at %1 are brought up from version %2 to %3.</source>
        <translation>El registro del colegio en %1 ha pasado de la versión %2 a la %3.</translation>
    </message>
    <message>
        <source>The school&apos;s records at %1 are up to date (records version %2); the teachers&apos; and computers&apos; rights are granted again.</source>
        <translation>El registro del colegio en %1 está al día (versión %2); los permisos de los profesores y de los ordenadores se conceden de nuevo.</translation>
    </message>
    <message>
        <source>The records on the class server %1 are not set up for this version yet: the school&apos;s administrator sets them up (zembrisk --set-up-school).</source>
        <translation>El registro en el servidor de la clase %1 aún no está preparado para esta versión: el administrador del colegio lo prepara (zembrisk --set-up-school).</translation>
    </message>
    <message>
        <source>zembrisk_owner may not create in the database&apos;s schema (make the database with OWNER zembrisk_owner): %1</source>
        <translation>zembrisk_owner no puede crear nada en el esquema de la base de datos (crear la base con OWNER zembrisk_owner): %1</translation>
    </message>
    <message>
        <source>These records cannot be exported by table.</source>
        <translation>Este registro no se puede exportar por tablas.</translation>
    </message>
    <message>
        <source>%1 is not an empty folder: the pupil&apos;s records are written into a new or empty one.</source>
        <translation>%1 no es una carpeta vacía: el registro del alumno se escribe en una carpeta nueva o vacía.</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>These records are not a school&apos;s classes.</source>
        <translation>Este registro no es el de las clases de una escuela.</translation>
    </message>
    <message>
        <source>Only the class&apos;s own teacher may do that.</source>
        <translation>Solo el profesor de la clase puede hacerlo.</translation>
    </message>
    <message>
        <source>The class has no pupil called %1.</source>
        <translation>La clase no tiene ningún alumno llamado %1.</translation>
    </message>
    <message>
        <source>%1 is not one of your classes.</source>
        <translation>%1 no es una de tus clases.</translation>
    </message>
    <message>
        <source>The class %1 has a pupil called %2 already.</source>
        <translation>La clase %1 ya tiene un alumno llamado %2.</translation>
    </message>
    <message>
        <source>%1 is not a teacher of this school.</source>
        <translation>%1 no es profesor de esta escuela.</translation>
    </message>
    <message>
        <source>%1 cannot be taken off the class (only its own teacher may, and never themselves).</source>
        <translation>No se puede quitar a %1 de la clase (solo puede hacerlo su profesor, y nunca a sí mismo).</translation>
    </message>
    <message>
        <source>the teacher took %1 out of the class</source>
        <translation>el profesor ha sacado a %1 de la clase</translation>
    </message>
    <message>
        <source>the school deleted the class %1</source>
        <translation>la escuela ha eliminado la clase %1</translation>
    </message>
    <message>
        <source>The school deleted the class %1: this computer keeps its entries for it.</source>
        <translation>La escuela ha eliminado la clase %1: este ordenador guarda lo que tenía para ella.</translation>
    </message>
    <message>
        <source>the teacher ended the sign-in it was done in</source>
        <translation>el profesor terminó el acceso en el que se hizo</translation>
    </message>
    <message>
        <source>the sign-in it was done in is too old to send</source>
        <translation>el acceso en el que se hizo es demasiado antiguo para enviarlo</translation>
    </message>
    <message>
        <source>it was done before pupils signed in on this computer</source>
        <translation>se hizo antes de que los alumnos iniciaran sesión en este ordenador</translation>
    </message>
    <message>
        <source>the class server does not know the sign-in it was done in</source>
        <translation>el servidor de la clase no conoce el acceso en el que se hizo</translation>
    </message>
    <message>
        <source>Only a teacher of the class may do that.</source>
        <translation>Solo un profesor de la clase puede hacer eso.</translation>
    </message>
    <message>
        <source>The class server&apos;s records are older than this program: the school&apos;s administrator brings them up to date (--set-up-school).</source>
        <translation>Los registros del servidor de la clase son más antiguos que este programa: el administrador de la escuela los pone al día (--set-up-school).</translation>
    </message>
    <message>
        <source>The class has a pupil called %1 already.</source>
        <translation>La clase ya tiene un alumno llamado %1.</translation>
    </message>
    <message>
        <source>the pupil&apos;s records could not be sealed</source>
        <translation>el registro del alumno no se pudo sellar</translation>
    </message>
</context>
<context>
    <name>records::RecordsSession</name>
    <message>
        <source>Records cannot be kept: %1

The tutor goes on without keeping records.</source>
        <translation>No se puede guardar el registro: %1

Puedes seguir calculando, pero sin registro.</translation>
    </message>
    <message>
        <source>Your work is saved on this computer and will be sent later.</source>
        <translation>Tu trabajo está guardado en este ordenador y se enviará más tarde.</translation>
    </message>
    <message>
        <source>The class cannot be shown: %1</source>
        <translation>No se puede mostrar la clase: %1</translation>
    </message>
    <message>
        <source>Your teacher has set you new work: %1.</source>
        <translation>Tu profe te ha puesto tarea nueva: %1.</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Just write zero!</source>
        <translation>¡Escribe simplemente cero!</translation>
    </message>
    <message>
        <source>Just write down the number %1!</source>
        <translation>¡Escribe simplemente la cifra %1!</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just write down any Carried Tens.</source>
        <translation>Ya has pasado la última cifra. Escribe solo lo que te llevas.</translation>
    </message>
    <message>
        <source>Add %1 to itself. Write down the result.</source>
        <translation>Suma %1 más %1. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Add %1 to itself. Carry Tens. Write down the result.</source>
        <translation>Suma %1 más %1. Suma lo que te llevas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say HALF the last number and subtract TWO. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Ya has pasado la última cifra. Toma la MITAD de la última cifra y resta DOS. Quita los decimales. Suma lo que te llevas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Double the resulting number. Write down the result.</source>
        <translation>Calcula DIEZ menos %1. Duplica el resultado. Escribe el resultado.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Ten. Double the resulting number. Since the original number %1 is odd, add FIVE. Write down the result.</source>
        <translation>Primero calcula DIEZ menos %1. Duplica el resultado. Como la cifra %1 es impar, suma CINCO. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Subtract %1 from Nine. Double the result. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Calcula NUEVE menos %1. Duplica el resultado. Suma la mitad de la vecina. Quita los decimales. Suma lo que te llevas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Nine. Double the result. Since %1 is an odd number, add FIVE. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Primero calcula NUEVE menos %1. Duplica el resultado. Como %1 es impar, suma CINCO. Suma la mitad de la vecina. Quita los decimales. Suma lo que te llevas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number and subtract one. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Ya has pasado la última cifra. Toma la mitad de la última cifra y resta UNO. Quita los decimales. Suma lo que te llevas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Subtract %1 from Ten. Write down the result.</source>
        <translation>Calcula DIEZ menos %1. Escribe el resultado.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Ten. Since %1 is an odd number, add Five. Write down the result.</source>
        <translation>Primero calcula DIEZ menos %1. Como %1 es impar, suma CINCO. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Subtract %1 from Nine, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Calcula NUEVE menos %1 y luego suma la mitad de la vecina. Quita los decimales. Suma lo que te llevas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Nine. Since %1 is an odd number, add Five, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Primero calcula NUEVE menos %1. Como %1 es impar, suma CINCO y luego la mitad de la vecina. Quita los decimales. Suma lo que te llevas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number. Drop any fraction. Write down the result.</source>
        <translation>Ya has pasado la última cifra. Toma solo la mitad de la última cifra. Quita los decimales. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Since %1 is an even number, write down Zero.</source>
        <translation>Como %1 es par, escribe CERO.</translation>
    </message>
    <message>
        <source>Since %1 is an odd number, write down Five.</source>
        <translation>Como %1 es impar, escribe CINCO.</translation>
    </message>
    <message>
        <source>Since %1 is an even number, say Zero, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.</source>
        <translation>Como %1 es par, di CERO y luego suma la mitad de la vecina. Quita los decimales. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Since %1 is an odd number, say Five, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.</source>
        <translation>Como %1 es impar, di CINCO y luego suma la mitad de la vecina. Quita los decimales. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say HALF the last number. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Ya has pasado la última cifra. Toma solo la MITAD de la última cifra. Quita los decimales. Suma lo que te llevas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Say the number. Write down the result.</source>
        <translation>Di la cifra. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Say the number. Since %1 is an odd number, add FIVE. Write down the result.</source>
        <translation>Di la cifra. Como %1 es impar, suma CINCO. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Say the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Di la cifra. Suma la mitad de la vecina. Quita los decimales. Suma lo que te llevas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Say the number. Since %1 is an odd number, add FIVE, then add HALF the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Di la cifra. Como %1 es impar, suma CINCO y luego la MITAD de la vecina. Quita los decimales. Suma lo que te llevas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Ya has pasado la última cifra. Toma solo la mitad de la última cifra. Quita los decimales. Suma lo que te llevas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Double the number. Write down the result.</source>
        <translation>Duplica la cifra. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Double the number. Since %1 is an odd number, add Five. Write down the result.</source>
        <translation>Duplica la cifra. Como %1 es impar, suma CINCO. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Double the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Duplica la cifra. Suma la mitad de la vecina. Quita los decimales. Suma lo que te llevas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Double the number. Since %1 is an odd number, add Five. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Duplica la cifra. Como %1 es impar, suma CINCO. Suma la mitad de la vecina. Quita los decimales. Suma lo que te llevas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just reduce the last number by TWO. Carry Tens. Write down the result.</source>
        <translation>Ya has pasado la última cifra. Resta DOS a la última cifra. Suma lo que te llevas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Double the result. Write down the result.</source>
        <translation>Calcula DIEZ menos %1. Duplica el resultado. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Subtract %1 from NINE. Double the result. Add the preceding number of the multiplicand. Carry Tens. Write down the result.</source>
        <translation>Calcula NUEVE menos %1. Duplica el resultado. Suma la vecina. Suma lo que te llevas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Say the last number. Reduce it by ONE. Carry Tens. Write down the result.</source>
        <translation>Ya has pasado la última cifra. Di la última cifra. Réstale UNO. Suma lo que te llevas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Write down the result.</source>
        <translation>Calcula DIEZ menos %1. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Subtract %1 from NINE. Add the preceding number of the multiplicand. Carry Tens. Write down the result.</source>
        <translation>Calcula NUEVE menos %1. Suma la vecina. Suma lo que te llevas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>Rule for Zero:</source>
        <translation>Regla del cero:</translation>
    </message>
    <message>
        <source>Zero times any number is Zero!</source>
        <translation>¡CERO por cualquier número es CERO!</translation>
    </message>
    <message>
        <source>Rule for One:</source>
        <translation>Regla del uno:</translation>
    </message>
    <message>
        <source>Simply copy down the number unchanged!</source>
        <translation>¡Copia el número tal cual!</translation>
    </message>
    <message>
        <source>Rule for Two:</source>
        <translation>Regla del dos:</translation>
    </message>
    <message>
        <source>Add each digit of the multiplicand to itself. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Suma cada cifra del número consigo misma. Suma «lo que te llevas». Escribe el resultado.</translation>
    </message>
    <message>
        <source>Rule for Three:</source>
        <translation>Regla del tres:</translation>
    </message>
    <message>
        <source>First step:</source>
        <translation>Primer paso:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Double the result. If the original number is Odd, add FIVE. Write down the result.</source>
        <translation>Calcula DIEZ menos la primera cifra del número (la de la derecha). Duplica el resultado. Si la cifra es impar, suma CINCO. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Middle steps:</source>
        <translation>Pasos del medio:</translation>
    </message>
    <message>
        <source>Subtract each middle number from NINE. Double the result. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Do this to the last number of the multiplicand.</source>
        <translation>Calcula NUEVE menos cada cifra del medio. Duplica el resultado. Suma la MITAD de la vecina sin decimales. Si la cifra es impar, suma CINCO. Hazlo hasta la última cifra del número.</translation>
    </message>
    <message>
        <source>Last step:</source>
        <translation>Último paso:</translation>
    </message>
    <message>
        <source>Take HALF the last number and reduce it by TWO. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Toma la MITAD de la última cifra y resta DOS. Suma «lo que te llevas». Escribe el resultado.</translation>
    </message>
    <message>
        <source>Rule for Four:</source>
        <translation>Regla del cuatro:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. If the original number is Odd, add FIVE. Write down the result.</source>
        <translation>Calcula DIEZ menos la primera cifra del número (la de la derecha). Si la cifra es impar, suma CINCO. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Subtract each number from NINE. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Do this to the last number. Add carried tens. Write down the result.</source>
        <translation>Calcula NUEVE menos cada cifra. Suma la MITAD de la vecina sin decimales. Si la cifra es impar, suma CINCO. Hazlo hasta la última cifra. Suma lo que te llevas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Take HALF of the left-hand number, and subtract ONE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Toma la MITAD de la cifra de la izquierda y resta UNO. Suma «lo que te llevas». Escribe el resultado.</translation>
    </message>
    <message>
        <source>Rule for Five:</source>
        <translation>Regla del cinco:</translation>
    </message>
    <message>
        <source>Just LOOK at the number to see if it is Odd or Even.</source>
        <translation>MIRA la cifra: ¿es par o impar?</translation>
    </message>
    <message>
        <source>If the original number is even, say ZERO, but if the original number is Odd, say FIVE.</source>
        <translation>Si la cifra es par, di CERO; si es impar, di CINCO.</translation>
    </message>
    <message>
        <source>Add HALF of the neighbor without the fractions. Write down the result</source>
        <translation>Suma la MITAD de la vecina sin decimales. Escribe el resultado</translation>
    </message>
    <message>
        <source>Interestingly, there will never be &quot;carried tens&quot; in this rule.</source>
        <translation>Curioso: con esta regla nunca te llevas nada.</translation>
    </message>
    <message>
        <source>Rule for Six:</source>
        <translation>Regla del seis:</translation>
    </message>
    <message>
        <source>Take each number of the multiplicand in turn. Add HALF the neighbor. If the original number is Odd, add FIVE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Toma las cifras del número una a una. Suma la MITAD de la vecina. Si la cifra es impar, suma CINCO. Suma «lo que te llevas». Escribe el resultado.</translation>
    </message>
    <message>
        <source>Rule for Seven:</source>
        <translation>Regla del siete:</translation>
    </message>
    <message>
        <source>Take each number of the multiplicand in turn.</source>
        <translation>Toma las cifras del número una a una.</translation>
    </message>
    <message>
        <source>Double it. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Duplícala. Suma la MITAD de la vecina sin decimales. Si la cifra es impar, suma CINCO. Suma «lo que te llevas». Escribe el resultado.</translation>
    </message>
    <message>
        <source>Rule for Eight:</source>
        <translation>Regla del ocho:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Double the result. Write down the result.</source>
        <translation>Calcula DIEZ menos la primera cifra del número (la de la derecha). Duplica el resultado. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Subtract each following number from NINE. Double the result. Add the WHOLE neighbor. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Calcula NUEVE menos cada cifra siguiente. Duplica el resultado. Suma la vecina ENTERA. Suma «lo que te llevas». Escribe el resultado.</translation>
    </message>
    <message>
        <source>Do this to the left-hand number as well.</source>
        <translation>Hazlo también con la cifra de la izquierda.</translation>
    </message>
    <message>
        <source>Take the left-hand number, and reduce it by TWO. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Toma la cifra de la izquierda y resta DOS. Suma «lo que te llevas». Escribe el resultado.</translation>
    </message>
    <message>
        <source>Rule for Nine:</source>
        <translation>Regla del nueve:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Write down the result.</source>
        <translation>Calcula DIEZ menos la primera cifra del número (la de la derecha). Escribe el resultado.</translation>
    </message>
    <message>
        <source>Subtract each number from NINE. Add the WHOLE neighbor. Write down the result.</source>
        <translation>Calcula NUEVE menos cada cifra. Suma la vecina ENTERA. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Take the left hand number and reduce it by ONE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Toma la cifra de la izquierda y resta UNO. Suma «lo que te llevas». Escribe el resultado.</translation>
    </message>
    <message>
        <source>Zero times any number is zero: the product is 0.</source>
        <translation>Cero por cualquier número es cero: el resultado es 0.</translation>
    </message>
    <message>
        <source>Copy each digit of the multiplicand, from the right. There are no carried tens.</source>
        <translation>Copia cada cifra del número, empezando por la derecha. No te llevas nada.</translation>
    </message>
    <message>
        <source>Each step, from the right: double the digit and add the carried tens.</source>
        <translation>En cada paso, empezando por la derecha: duplica la cifra y suma lo que te llevas.</translation>
    </message>
    <message>
        <source>Last step: write the carried tens.</source>
        <translation>Último paso: escribe lo que te llevas.</translation>
    </message>
    <message>
        <source>Write the last digit of each result and carry its tens to the next step.</source>
        <translation>Escribe la última cifra de cada resultado y llévate sus decenas al paso siguiente.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten and double. If the digit is odd, add five.</source>
        <translation>Primer paso: calcula diez menos la cifra y duplica. Si la cifra es impar, suma cinco.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine and double. If the digit is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Pasos del medio: calcula nueve menos la cifra y duplica. Si la cifra es impar, suma cinco. Suma la mitad de la vecina, sin decimales. Suma lo que te llevas.</translation>
    </message>
    <message>
        <source>Last step: take half of the neighbor, dropping the fraction, subtract two and add the carried tens.</source>
        <translation>Último paso: toma la mitad de la vecina, sin decimales, resta dos y suma lo que te llevas.</translation>
    </message>
    <message>
        <source>The neighbor is the digit on the right. Write the last digit of each result and carry its tens to the next step.</source>
        <translation>La vecina es la cifra de la derecha. Escribe la última cifra de cada resultado y llévate sus decenas al paso siguiente.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten. If the digit is odd, add five.</source>
        <translation>Primer paso: calcula diez menos la cifra. Si la cifra es impar, suma cinco.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine. If the digit is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Pasos del medio: calcula nueve menos la cifra. Si la cifra es impar, suma cinco. Suma la mitad de la vecina, sin decimales. Suma lo que te llevas.</translation>
    </message>
    <message>
        <source>Last step: take half of the neighbor, dropping the fraction, subtract one and add the carried tens.</source>
        <translation>Último paso: toma la mitad de la vecina, sin decimales, resta uno y suma lo que te llevas.</translation>
    </message>
    <message>
        <source>Each step, from the right: start with five if the digit is odd, with zero if it is even. Add half of the neighbor, dropping the fraction.</source>
        <translation>En cada paso, empezando por la derecha: empieza con cinco si la cifra es impar, con cero si es par. Suma la mitad de la vecina, sin decimales.</translation>
    </message>
    <message>
        <source>Last step: write half of the neighbor, dropping the fraction.</source>
        <translation>Último paso: escribe la mitad de la vecina, sin decimales.</translation>
    </message>
    <message>
        <source>The neighbor is the digit on the right. There are never carried tens.</source>
        <translation>La vecina es la cifra de la derecha. Nunca te llevas nada.</translation>
    </message>
    <message>
        <source>Each step, from the right: take the digit. If it is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>En cada paso, empezando por la derecha: toma la cifra. Si es impar, suma cinco. Suma la mitad de la vecina, sin decimales. Suma lo que te llevas.</translation>
    </message>
    <message>
        <source>Last step: take half of the neighbor, dropping the fraction, and add the carried tens.</source>
        <translation>Último paso: toma la mitad de la vecina, sin decimales, y suma lo que te llevas.</translation>
    </message>
    <message>
        <source>Each step, from the right: double the digit. If it is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>En cada paso, empezando por la derecha: duplica la cifra. Si es impar, suma cinco. Suma la mitad de la vecina, sin decimales. Suma lo que te llevas.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten and double.</source>
        <translation>Primer paso: calcula diez menos la cifra y duplica.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine and double. Add the whole neighbor and the carried tens.</source>
        <translation>Pasos del medio: calcula nueve menos la cifra y duplica. Suma la vecina entera y lo que te llevas.</translation>
    </message>
    <message>
        <source>Last step: take the neighbor, subtract two and add the carried tens.</source>
        <translation>Último paso: toma la vecina, resta dos y suma lo que te llevas.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten.</source>
        <translation>Primer paso: calcula diez menos la cifra.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine. Add the whole neighbor and the carried tens.</source>
        <translation>Pasos del medio: calcula nueve menos la cifra. Suma la vecina entera y lo que te llevas.</translation>
    </message>
    <message>
        <source>Last step: take the neighbor, subtract one and add the carried tens.</source>
        <translation>Último paso: toma la vecina, resta uno y suma lo que te llevas.</translation>
    </message>
    <message>
        <source>You forgot the carried ten.</source>
        <translation>Se te olvidó lo que te llevabas.</translation>
    </message>
    <message>
        <source>You forgot to add five for an odd digit.</source>
        <translation>Se te olvidó sumar cinco por una cifra impar.</translation>
    </message>
    <message>
        <source>Take half of the neighbor, not the whole neighbor.</source>
        <translation>Toma la mitad de la vecina, no la vecina entera.</translation>
    </message>
    <message>
        <source>Drop the fraction when you halve.</source>
        <translation>Quita los decimales al calcular la mitad.</translation>
    </message>
    <message>
        <source>Subtract from nine here, not from ten.</source>
        <translation>Aquí se resta de nueve, no de diez.</translation>
    </message>
    <message>
        <source>Subtract from ten here, not from nine.</source>
        <translation>Aquí se resta de diez, no de nueve.</translation>
    </message>
    <message>
        <source>Write only the last digit of the result.</source>
        <translation>Escribe solo la última cifra del resultado.</translation>
    </message>
    <message>
        <source>Add five only when the digit is odd.</source>
        <translation>Suma cinco solo cuando la cifra es impar.</translation>
    </message>
    <message>
        <source>Remember to subtract in the last step.</source>
        <translation>Acuérdate de restar en el último paso.</translation>
    </message>
    <message>
        <source>Work the step out; the neighbor is only part of it.</source>
        <translation>Haz el paso entero; la vecina es solo una parte.</translation>
    </message>
    <message>
        <source>%1 is odd. Write five.</source>
        <translation>%1 es impar. Escribe cinco.</translation>
    </message>
    <message>
        <source>take %1</source>
        <translation>toma %1</translation>
    </message>
    <message>
        <source>subtract %1 from nine</source>
        <translation>calcula nueve menos %1</translation>
    </message>
    <message>
        <source>subtract %1 from ten</source>
        <translation>calcula diez menos %1</translation>
    </message>
    <message>
        <source>double</source>
        <translation>duplica</translation>
    </message>
    <message>
        <source>%1 is even, so no five</source>
        <translation>%1 es par, así que no hay cinco</translation>
    </message>
    <message>
        <source>add five because %1 is odd</source>
        <translation>suma cinco porque %1 es impar</translation>
    </message>
    <message>
        <source>take five because %1 is odd</source>
        <translation>toma cinco porque %1 es impar</translation>
    </message>
    <message>
        <source>add half of %1 dropping the fraction</source>
        <translation>suma la mitad de %1 sin decimales</translation>
    </message>
    <message>
        <source>add half of %1</source>
        <translation>suma la mitad de %1</translation>
    </message>
    <message>
        <source>write half of %1 dropping the fraction</source>
        <translation>escribe la mitad de %1 sin decimales</translation>
    </message>
    <message>
        <source>write half of %1</source>
        <translation>escribe la mitad de %1</translation>
    </message>
    <message>
        <source>take half of %1 dropping the fraction</source>
        <translation>toma la mitad de %1 sin decimales</translation>
    </message>
    <message>
        <source>take half of %1</source>
        <translation>toma la mitad de %1</translation>
    </message>
    <message>
        <source>add the whole neighbor %1</source>
        <translation>suma la vecina entera %1</translation>
    </message>
    <message>
        <source>write the neighbor %1</source>
        <translation>escribe la vecina %1</translation>
    </message>
    <message>
        <source>take the neighbor %1</source>
        <translation>toma la vecina %1</translation>
    </message>
    <message>
        <source>subtract %1</source>
        <translation>resta %1</translation>
    </message>
    <message>
        <source>add the carried ten 1</source>
        <translation>suma lo que te llevas, 1</translation>
    </message>
    <message>
        <source>add the carried tens %1</source>
        <translation>suma lo que te llevas, %1</translation>
    </message>
    <message>
        <source>write the carried ten 1</source>
        <translation>escribe lo que te llevas, 1</translation>
    </message>
    <message>
        <source>write the carried tens %1</source>
        <translation>escribe lo que te llevas, %1</translation>
    </message>
    <message>
        <source>Zero times any number is zero.</source>
        <translation>Cero por cualquier número es cero.</translation>
    </message>
    <message>
        <source>There is nothing to add here.</source>
        <translation>Aquí no hay nada que sumar.</translation>
    </message>
    <message>
        <source>The number is %1.</source>
        <translation>La cifra es %1.</translation>
    </message>
    <message>
        <source>%1 is odd: %2 + 5 = %3.</source>
        <translation>%1 es impar: %2 + 5 = %3.</translation>
    </message>
    <message>
        <source>%1 is odd: five.</source>
        <translation>%1 es impar: cinco.</translation>
    </message>
    <message>
        <source>%1 is even: no five.</source>
        <translation>%1 es par: no hay cinco.</translation>
    </message>
    <message>
        <source>Half of %1 is %2.</source>
        <translation>La mitad de %1 es %2.</translation>
    </message>
    <message>
        <source>Half of %1 is %2: %3 + %2 = %4.</source>
        <translation>La mitad de %1 es %2: %3 + %2 = %4.</translation>
    </message>
    <message>
        <source>The neighbor is %1.</source>
        <translation>La vecina es %1.</translation>
    </message>
    <message>
        <source>The carried ten is 1.</source>
        <translation>Te llevas 1.</translation>
    </message>
    <message>
        <source>The carried tens are %1.</source>
        <translation>Te llevas %1.</translation>
    </message>
    <message>
        <source>Which digit do you write?</source>
        <translation>¿Qué cifra escribes?</translation>
    </message>
    <message>
        <source>Write %1.</source>
        <translation>Escribe %1.</translation>
    </message>
    <message>
        <source>Forgot the carried ten</source>
        <translation>Olvidó lo que se llevaba</translation>
    </message>
    <message>
        <source>Forgot to add five for an odd digit</source>
        <translation>Olvidó sumar cinco por una cifra impar</translation>
    </message>
    <message>
        <source>Took the whole neighbor, not half of it</source>
        <translation>Tomó la vecina entera, no su mitad</translation>
    </message>
    <message>
        <source>Kept the fraction when halving</source>
        <translation>Dejó los decimales al calcular la mitad</translation>
    </message>
    <message>
        <source>Subtracted from ten where nine was due</source>
        <translation>Restó de diez donde tocaba nueve</translation>
    </message>
    <message>
        <source>Subtracted from nine where ten was due</source>
        <translation>Restó de nueve donde tocaba diez</translation>
    </message>
    <message>
        <source>Wrote more than the last digit of the result</source>
        <translation>Escribió más que la última cifra del resultado</translation>
    </message>
    <message>
        <source>Added five for an even digit</source>
        <translation>Sumó cinco por una cifra par</translation>
    </message>
    <message>
        <source>Forgot to subtract in the last step</source>
        <translation>Olvidó restar en el último paso</translation>
    </message>
    <message>
        <source>Wrote the neighbor instead of working the step</source>
        <translation>Escribió la vecina en vez de hacer el paso</translation>
    </message>
</context>
<context>
    <name>workpage</name>
    <message>
        <source>units</source>
        <translation>unidades</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>decenas</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>centenas</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>millares</translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation>decenas de millar</translation>
    </message>
    <message>
        <source>place %1</source>
        <translation>posición %1</translation>
    </message>
</context>
<context>
    <name>workpage::WorkPageView</name>
    <message>
        <source>Carried tens from the %1 digit</source>
        <translation>Lo que te llevas de la cifra de las %1</translation>
    </message>
    <message>
        <source>Whole answer</source>
        <translation>Respuesta entera</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Marker on the %1 digit, %2</source>
        <translation>Marcador en la cifra de las %1, %2</translation>
    </message>
    <message>
        <source>Not right, try again</source>
        <translation>No está bien, inténtalo otra vez</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Rings the multiplicand digit being worked on</source>
        <translation>Rodea la cifra del número con la que estás trabajando</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplicador</translation>
    </message>
    <message>
        <source>Multiplicand, %1 digit</source>
        <translation>Número, cifra de las %1</translation>
    </message>
    <message>
        <source>The tens this step carries to the next digit on the left</source>
        <translation>Las decenas que este paso se lleva a la cifra siguiente de la izquierda</translation>
    </message>
    <message>
        <source>Product, %1 digit</source>
        <translation>Resultado, cifra de las %1</translation>
    </message>
    <message>
        <source>Shown while Help, Show Answer is checked</source>
        <translation>Se ve mientras Ayuda, Mostrar la respuesta está marcado</translation>
    </message>
    <message>
        <source>Advice and rule</source>
        <translation>Consejo y regla</translation>
    </message>
    <message>
        <source>Step by step advice</source>
        <translation>Consejo para cada paso</translation>
    </message>
    <message>
        <source>What to do for the product digit being written</source>
        <translation>Qué hacer para la cifra del resultado que estás escribiendo</translation>
    </message>
    <message>
        <source>Divider between advice and rule</source>
        <translation>Separador entre el consejo y la regla</translation>
    </message>
    <message>
        <source>Complete algorithm</source>
        <translation>La regla entera</translation>
    </message>
    <message>
        <source>The whole rule for the multiplier</source>
        <translation>La regla entera del multiplicador</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <comment>label above the cells</comment>
        <translation>Número</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <comment>label above the cell</comment>
        <translation>Por</translation>
    </message>
    <message>
        <source>Product</source>
        <comment>label above the cells</comment>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>worksheet</name>
    <message>
        <source>Choose at least one multiplier.</source>
        <translation>Elige al menos un multiplicador.</translation>
    </message>
    <message>
        <source>A multiplier must be a digit from 0 to 9, not %1.</source>
        <translation>Un multiplicador debe ser una cifra de 0 a 9, no %1.</translation>
    </message>
    <message>
        <source>The number of digits must lie between 1 and 4.</source>
        <translation>El número de cifras debe estar entre 1 y 4.</translation>
    </message>
    <message>
        <source>The number of problems must be from 1 to %1, not %2.</source>
        <translation>El número de operaciones debe ir de 1 a %1, no %2.</translation>
    </message>
    <message>
        <source>These multipliers and digits allow only %1 different problems, not %2.</source>
        <translation>Con estos multiplicadores y cifras solo hay %1 operaciones distintas, no %2.</translation>
    </message>
</context>
<context>
    <name>worksheet::WorksheetDialog</name>
    <message>
        <source>Worksheet</source>
        <translation>Ficha</translation>
    </message>
    <message>
        <source>Multipliers</source>
        <translation>Multiplicadores</translation>
    </message>
    <message>
        <source>Multiplier %1</source>
        <translation>Multiplicador %1</translation>
    </message>
    <message>
        <source>The current &amp;lesson&apos;s</source>
        <translation>Los de la &amp;lección actual</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>With the answer &amp;key</source>
        <translation>Con las &amp;soluciones</translation>
    </message>
    <message>
        <source>Multiplicand &amp;digits:</source>
        <translation>&amp;Cifras del número:</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Operaciones:</translation>
    </message>
    <message>
        <source>Fewest multiplicand digits</source>
        <translation>Menos cifras del número</translation>
    </message>
    <message>
        <source>Most multiplicand digits</source>
        <translation>Más cifras del número</translation>
    </message>
    <message>
        <source>Number of problems</source>
        <translation>Número de operaciones</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Vista previa...</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Guardar como PDF...</translation>
    </message>
    <message>
        <source>&amp;New Problems</source>
        <translation>&amp;Nuevas operaciones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save Worksheet</source>
        <translation>Guardar la ficha</translation>
    </message>
    <message>
        <source>worksheet.pdf</source>
        <translation>ficha.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
</TS>
