<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication: %1</source>
        <translation>Multiplicação Zembrisk: %1</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>folha de exercícios</translation>
    </message>
    <message>
        <source>Name: %1   Date: %2</source>
        <translation>Nome: %1   Data: %2</translation>
    </message>
    <message>
        <source>rule cards</source>
        <translation>cartões de regras</translation>
    </message>
    <message>
        <source>answer key</source>
        <translation>gabarito</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication worksheet</source>
        <translation>Folha de exercícios da Multiplicação Zembrisk</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>none yet</source>
        <translation>nenhum ainda</translation>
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
        <translation>Multiplicação Zembrisk: relatório de %1 — %2</translation>
    </message>
    <message>
        <source>First step</source>
        <translation>Primeiro passo</translation>
    </message>
    <message>
        <source>Middle steps</source>
        <translation>Passos do meio</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>Último passo</translation>
    </message>
    <message>
        <source>One-digit product</source>
        <translation>Produto de um algarismo</translation>
    </message>
    <message>
        <source>x %1</source>
        <translation>x %1</translation>
    </message>
    <message>
        <source>Nothing written yet.</source>
        <translation>Nada escrito ainda.</translation>
    </message>
    <message>
        <source>Problems: %L1, solved: %L2. Time spent: %3.</source>
        <translation>Contas: %L1, resolvidas: %L2. Tempo gasto: %3.</translation>
    </message>
    <message>
        <source>Lessons done: %1. Passed: %2.</source>
        <translation>Lições feitas: %1. Aprovadas: %2.</translation>
    </message>
    <message>
        <source>Steps learned: %1 of %2.</source>
        <translation>Passos aprendidos: %1 de %2.</translation>
    </message>
    <message>
        <source>Mastery map: how often the first digit written was right</source>
        <translation>Mapa de progresso: quantas vezes o primeiro algarismo escrito estava certo</translation>
    </message>
    <message>
        <source>First digits right, by day</source>
        <translation>Primeiros algarismos certos, por dia</translation>
    </message>
    <message>
        <source>Slips found most often</source>
        <translation>Descuidos mais frequentes</translation>
    </message>
    <message>
        <source>No slip found so far.</source>
        <translation>Nenhum descuido encontrado até agora.</translation>
    </message>
    <message>
        <source>%L1 × %2</source>
        <translation>%L1 × %2</translation>
    </message>
    <message>
        <source>Work from the teacher</source>
        <translation>Tarefas do professor</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Abertas:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Done:</source>
        <translation>Feitas:</translation>
    </message>
    <message>
        <source>class %1</source>
        <translation>turma %1</translation>
    </message>
    <message>
        <source>Pupils: %L1. Problems: %L2, solved: %L3.</source>
        <translation>Alunos: %L1. Contas: %L2, resolvidas: %L3.</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alunos</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Visto por último</translation>
    </message>
    <message>
        <source>Lessons done</source>
        <translation>Lições feitas</translation>
    </message>
    <message>
        <source>First digits right</source>
        <translation>Primeiros algarismos certos</translation>
    </message>
    <message>
        <source>Slip most often</source>
        <translation>Descuido mais frequente</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>Mastery map of the class</source>
        <translation>Mapa de progresso da turma</translation>
    </message>
    <message>
        <source>There is no pupil called %1.</source>
        <translation>Não há nenhum aluno chamado %1.</translation>
    </message>
    <message>
        <source>%1 (not done: %2)</source>
        <translation>%1 (não feita por: %2)</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication report for %1</source>
        <translation>Relatório da Multiplicação Zembrisk de %1</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication report for class %1</source>
        <translation>Relatório da Multiplicação Zembrisk da turma %1</translation>
    </message>
</context>
<context>
    <name>TfAbout</name>
    <message>
        <source>About Zembrisk Math</source>
        <translation>Sobre o Cálculo Zembrisk</translation>
    </message>
    <message>
        <source>Zembrisk Math</source>
        <translation>Cálculo Zembrisk</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Abre %1 no navegador</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botões</translation>
    </message>
</context>
<context>
    <name>TfCorrect</name>
    <message>
        <source>Correct!</source>
        <translation>Certo!</translation>
    </message>
    <message>
        <source>Well done picture</source>
        <translation>Imagem: muito bem</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botões</translation>
    </message>
</context>
<context>
    <name>TfMain</name>
    <message>
        <source>Zembrisk Multiplication</source>
        <translation>Multiplicação Zembrisk</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Story page</source>
        <translation>Página da história</translation>
    </message>
    <message>
        <source>Work page</source>
        <translation>Página de trabalho</translation>
    </message>
    <message>
        <source>Multi-digit page</source>
        <translation>Página de vários algarismos</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menus</translation>
    </message>
    <message>
        <source>&amp;Story Page</source>
        <translation>Página da &amp;história</translation>
    </message>
    <message>
        <source>&amp;Work Page</source>
        <translation>Página de &amp;trabalho</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Show Answer</source>
        <translation>&amp;Mostrar resposta</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Praticar</translation>
    </message>
    <message>
        <source>&amp;Next Problem</source>
        <translation>Próxima &amp;conta</translation>
    </message>
    <message>
        <source>&amp;Lessons...</source>
        <translation>&amp;Lições...</translation>
    </message>
    <message>
        <source>&amp;Explain Steps</source>
        <translation>&amp;Explicar os passos</translation>
    </message>
    <message>
        <source>P&amp;upil...</source>
        <translation>Al&amp;uno...</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>P&amp;rogress...</source>
        <translation>P&amp;rogresso...</translation>
    </message>
    <message>
        <source>&amp;Class...</source>
        <translation>&amp;Turma...</translation>
    </message>
    <message>
        <source>&amp;Worksheet...</source>
        <translation>&amp;Folha de exercícios...</translation>
    </message>
    <message>
        <source>P&amp;upil: %1...</source>
        <translation>Al&amp;uno: %1...</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>Ler em voz &amp;alta</translation>
    </message>
    <message>
        <source>Read A&amp;gain</source>
        <translation>Ler de &amp;novo</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Aumentar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Diminuir</translation>
    </message>
    <message>
        <source>&amp;Tutor&apos;s Language</source>
        <translation>&amp;Idioma do programa</translation>
    </message>
    <message>
        <source>&amp;Same as the Computer</source>
        <translation>&amp;Igual ao do computador</translation>
    </message>
    <message>
        <source>The tutor will follow the computer&apos;s language when it starts again.</source>
        <translation>O programa vai seguir o idioma do computador quando abrir de novo.</translation>
    </message>
    <message>
        <source>The tutor will speak %1 when it starts again.</source>
        <translation>O programa vai falar %1 quando abrir de novo.</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Faixa</translation>
    </message>
    <message>
        <source>A pencil writing a product</source>
        <translation>Um lápis escrevendo um produto</translation>
    </message>
    <message>
        <source>A worked multiplication on coloured tiles</source>
        <translation>Uma multiplicação resolvida em peças coloridas</translation>
    </message>
    <message>
        <source>The maker</source>
        <translation>O autor</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Abre %1 no navegador</translation>
    </message>
    <message>
        <source>The story</source>
        <translation>A história</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>A tutor for rapid multiplication by a one-digit number.</source>
        <translation>Um programa para praticar a multiplicação rápida por um número de um algarismo.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda das opções da linha de comando.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra as informações da versão.</translation>
    </message>
    <message>
        <source>Makes the practice problems reproducible: the same seed poses the same problems.</source>
        <translation>Torna as contas de prática repetíveis: a mesma semente propõe as mesmas contas.</translation>
    </message>
    <message>
        <source>Starts lesson N (1 to %1) on the work page.</source>
        <translation>Começa a lição N (de 1 a %1) na página de trabalho.</translation>
    </message>
    <message>
        <source>Writes a worksheet to the PDF file FILE and ends; no window opens.</source>
        <translation>Escreve uma folha de exercícios no arquivo PDF FILE e termina; nenhuma janela se abre.</translation>
    </message>
    <message>
        <source>The worksheet&apos;s multipliers, such as 7,8 or 2-9 (default 2-9).</source>
        <translation>Os multiplicadores da folha, como 7,8 ou 2-9 (padrão 2-9).</translation>
    </message>
    <message>
        <source>The number of multiplicand digits, such as 3 or 2-4 (default 1-4).</source>
        <translation>A quantidade de algarismos do número, como 3 ou 2-4 (padrão 1-4).</translation>
    </message>
    <message>
        <source>The number of problems, 1 to %1 (default %2).</source>
        <translation>A quantidade de contas, de 1 a %1 (padrão %2).</translation>
    </message>
    <message>
        <source>Leaves the answer key out of the worksheet.</source>
        <translation>Deixa o gabarito fora da folha de exercícios.</translation>
    </message>
    <message>
        <source>Chooses the pupil NAME, adding them when new: their work is recorded.</source>
        <translation>Escolhe o aluno NAME, incluindo-o se for novo: o trabalho dele é registrado.</translation>
    </message>
    <message>
        <source>Keeps the records in the SQLite file FILE instead of the user&apos;s data folder, or sends them to the class server postgresql://USER@HOST:PORT/DATABASE.</source>
        <translation>Guarda os registros no arquivo SQLite FILE em vez da pasta de dados do usuário, ou os envia ao servidor da turma postgresql://USER@HOST:PORT/DATABASE.</translation>
    </message>
    <message>
        <source>Writes every digit recorded for the pupil (--pupil) to the CSV file FILE and ends; no window opens.</source>
        <translation>Escreve cada algarismo registrado do aluno (--pupil) no arquivo CSV FILE e termina; nenhuma janela se abre.</translation>
    </message>
    <message>
        <source>Writes one row per problem recorded for the pupil (--pupil), or for the class (--class), to the CSV file FILE and ends; no window opens.</source>
        <translation>Escreve uma linha por conta registrada do aluno (--pupil), ou da turma (--class), no arquivo CSV FILE e termina; nenhuma janela se abre.</translation>
    </message>
    <message>
        <source>Writes everything kept about the pupil (--pupil), one CSV file per table, into the new or empty folder FOLDER and ends; of a class&apos;s pupil with --class and --class-name.</source>
        <translation>Escreve tudo o que está guardado sobre o aluno (--pupil), um arquivo CSV por tabela, na pasta nova ou vazia FOLDER e termina; de um aluno de uma turma com --class e --class-name.</translation>
    </message>
    <message>
        <source>Writes the report of the pupil (--pupil), or of the class (--class), to the PDF file FILE and ends; no window opens.</source>
        <translation>Escreve o relatório do aluno (--pupil), ou da turma (--class), no arquivo PDF FILE e termina; nenhuma janela se abre.</translation>
    </message>
    <message>
        <source>Opens the teacher&apos;s view of the class whose records are on the server ADDRESS (postgresql://USER@HOST:PORT/DATABASE) instead of the tutor.</source>
        <translation>Abre a visão do professor da turma cujos registros estão no servidor ADDRESS (postgresql://USER@HOST:PORT/DATABASE) em vez do programa de prática.</translation>
    </message>
    <message>
        <source>The class NAME of the school whose records are on the class server (--class, or --database with --pupil); a teacher&apos;s new class is made.</source>
        <translation>A turma NAME da escola cujos registros estão no servidor da turma (--class, ou --database com --pupil); uma nova turma do professor é criada.</translation>
    </message>
    <message>
        <source>Adds the pupil NAME to the class (--class with --class-name) and prints the code they sign in with, and ends.</source>
        <translation>Inclui o aluno NAME na turma (--class com --class-name), mostra o código com que ele entra e termina.</translation>
    </message>
    <message>
        <source>Makes the school&apos;s records on the server ADDRESS, or brings them up to date (a class&apos;s records among them), as the school&apos;s administrator, and ends.</source>
        <translation>Cria os registros da escola no servidor ADDRESS, ou os atualiza (inclusive os de uma turma), como administrador da escola, e termina.</translation>
    </message>
    <message>
        <source>Shows the program in the language CODE, such as de, es, fr or en, instead of the system&apos;s language.</source>
        <translation>Mostra o programa no idioma CODE, como de, es, fr, pt_BR ou en, em vez do idioma do sistema.</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licença GPLv3+: GNU GPL versão 3 ou posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Este é um software livre: você pode alterá-lo e redistribuí-lo.
NÃO HÁ GARANTIA, na medida permitida por lei.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <translation>A semente deve ser um número inteiro de 0 a 4294967295, não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The lesson must be a number from 1 to %1, not &apos;%2&apos;.</source>
        <translation>A lição deve ser um número de 1 a %1, não &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>A multiplier must be a digit from 0 to 9, not &apos;%1&apos;.</source>
        <translation>Um multiplicador deve ser um algarismo de 0 a 9, não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The digits must be a range within 1 to 4, such as 2-4, not &apos;%1&apos;.</source>
        <translation>Os algarismos devem ser um intervalo entre 1 e 4, como 2-4, não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The number of problems must be from 1 to %1, not &apos;%2&apos;.</source>
        <translation>A quantidade de contas deve ser de 1 a %1, não &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The PDF file must be named, as in --worksheet sheet.pdf.</source>
        <translation>É preciso dar o nome do arquivo PDF, como em --worksheet folha.pdf.</translation>
    </message>
    <message>
        <source>The records file must be named, as in --database records.sqlite.</source>
        <translation>É preciso dar o nome do arquivo de registros, como em --database registros.sqlite.</translation>
    </message>
    <message>
        <source>The CSV file must be named, as in --export-csv records.csv.</source>
        <translation>É preciso dar o nome do arquivo CSV, como em --export-csv registros.csv.</translation>
    </message>
    <message>
        <source>--export-csv needs the pupil whose records it writes: --pupil NAME.</source>
        <translation>--export-csv precisa do aluno cujos registros ele escreve: --pupil NAME.</translation>
    </message>
    <message>
        <source>--export-csv and --worksheet cannot be given together.</source>
        <translation>--export-csv e --worksheet não podem ser dados juntos.</translation>
    </message>
    <message>
        <source>The folder must be named, as in --export-pupil ada-records.</source>
        <translation>É preciso dar o nome da pasta, como em --export-pupil registros-ada.</translation>
    </message>
    <message>
        <source>--export-pupil needs the pupil whose records it writes: --pupil NAME.</source>
        <translation>--export-pupil precisa do aluno cujos registros ele escreve: --pupil NAME.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be given together.</source>
        <translation>--%1 e --%2 não podem ser dados juntos.</translation>
    </message>
    <message>
        <source>The file must be named, as in --%1 %2.</source>
        <translation>É preciso dar o nome do arquivo, como em --%1 %2.</translation>
    </message>
    <message>
        <source>--%1 needs the pupil (--pupil NAME) or the class (--class ADDRESS).</source>
        <translation>--%1 precisa do aluno (--pupil NAME) ou da turma (--class ADDRESS).</translation>
    </message>
    <message>
        <source>--add-pupil adds a pupil to a class: --class ADDRESS --class-name NAME.</source>
        <translation>--add-pupil inclui um aluno numa turma: --class ADDRESS --class-name NAME.</translation>
    </message>
    <message>
        <source>--class opens the class alone; it cannot be given with --%1.</source>
        <translation>--class abre só a turma; não pode ser dado com --%1.</translation>
    </message>
    <message>
        <source>--class-name names a class of the class server given with --class or --database.</source>
        <translation>--class-name indica uma turma do servidor da turma dado com --class ou --database.</translation>
    </message>
    <message>
        <source>--set-up-school sets up the school alone; it cannot be given with --%1.</source>
        <translation>--set-up-school prepara só a escola; não pode ser dado com --%1.</translation>
    </message>
    <message>
        <source>The language must be a code such as de or en, not &apos;%1&apos;.</source>
        <translation>O idioma deve ser um código como de ou en, não &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>no file was named</source>
        <translation>nenhum arquivo foi indicado</translation>
    </message>
    <message>
        <source>it is a database or a file kept beside one, and it is left as it is</source>
        <translation>é um banco de dados ou um arquivo guardado junto de um, e fica como está</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>é um link que não leva a nada</translation>
    </message>
    <message>
        <source>it is not an ordinary file, and it is left as it is</source>
        <translation>não é um arquivo comum, e fica como está</translation>
    </message>
    <message>
        <source>No printer is set up on this computer. Save as PDF instead.</source>
        <translation>Nenhuma impressora está configurada neste computador. Salve como PDF.</translation>
    </message>
</context>
<context>
    <name>maker</name>
    <message>
        <source>Small steps, quick minds: arithmetic that sticks.</source>
        <translation>Passos pequenos, mentes rápidas: contas que ficam na cabeça.</translation>
    </message>
    <message>
        <source>Write to us at hello@example.org</source>
        <translation>Escreva para nós em hello@example.org</translation>
    </message>
    <message>
        <source>Version %1 by %2</source>
        <translation>Versão %1 por %2</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível escrever %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the pages could not be drawn.</source>
        <translation>Não é possível escrever %1: não foi possível desenhar as páginas.</translation>
    </message>
    <message>
        <source>Your school has set this on this computer.</source>
        <translation>Sua escola definiu isto neste computador.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>this language&apos;s name, in itself</comment>
        <translation>Português (Brasil)</translation>
    </message>
</context>
<context>
    <name>platform::HelpViewer</name>
    <message>
        <source>Zembrisk Help</source>
        <translation>Ajuda do Zembrisk</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be opened.</source>
        <translation>Não foi possível abrir o arquivo de ajuda &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>It leads outside the help folder.</source>
        <translation>Ele leva para fora da pasta da ajuda.</translation>
    </message>
    <message>
        <source>It should be installed beside the program or in its data folder.</source>
        <translation>Ele deveria estar instalado junto do programa ou na pasta de dados dele.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>It is larger than %1 KB.</source>
        <translation>É maior que %1 KB.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be shown.</source>
        <translation>Não foi possível mostrar o arquivo de ajuda &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Its parts are nested more deeply than this viewer allows.</source>
        <translation>As partes dele estão aninhadas mais fundo do que este visualizador permite.</translation>
    </message>
    <message>
        <source>Its pictures together are larger than this viewer allows.</source>
        <translation>As imagens dele juntas são maiores do que este visualizador permite.</translation>
    </message>
</context>
<context>
    <name>practice</name>
    <message>
        <source>From your teacher: %1</source>
        <translation>Do seu professor: %1</translation>
    </message>
    <message>
        <source>%1, for the whole class</source>
        <translation>%1, para a turma toda</translation>
    </message>
    <message>
        <source>%1, for %2</source>
        <translation>%1, para %2</translation>
    </message>
    <message>
        <source>worked %L1 of %L2</source>
        <translation>feitas %L1 de %L2</translation>
    </message>
    <message>
        <source>Lesson %1</source>
        <translation>Lição %1</translation>
    </message>
    <message>
        <source>Your weak steps</source>
        <translation>Seus passos fracos</translation>
    </message>
    <message numerus="yes">
        <source>%Ln problem(s) times %1</source>
        <translation>
            <numerusform>%Ln conta vezes %1</numerusform>
            <numerusform>%Ln contas vezes %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, até %2</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <extracomment>How a due day is written: QDate format, &quot;Friday 18 December&quot;.</extracomment>
        <translation>dddd, d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>Not quite. Look at the rule again.</source>
        <translation>Quase. Olhe a regra de novo.</translation>
    </message>
    <message>
        <source>Not quite. Check each step again.</source>
        <translation>Quase. Confira cada passo de novo.</translation>
    </message>
    <message>
        <source>Zero and one</source>
        <translation>Zero e um</translation>
    </message>
    <message>
        <source>Two: double each digit</source>
        <translation>Dois: dobre cada algarismo</translation>
    </message>
    <message>
        <source>Five: odd or even</source>
        <translation>Cinco: ímpar ou par</translation>
    </message>
    <message>
        <source>Six: the number and half the neighbor</source>
        <translation>Seis: o algarismo e metade do vizinho</translation>
    </message>
    <message>
        <source>Seven: double it and half the neighbor</source>
        <translation>Sete: dobre e metade do vizinho</translation>
    </message>
    <message>
        <source>Nine: from ten, then from nine</source>
        <translation>Nove: de dez, depois de nove</translation>
    </message>
    <message>
        <source>Eight: from nine and double</source>
        <translation>Oito: de nove e dobre</translation>
    </message>
    <message>
        <source>Four: from nine and half the neighbor</source>
        <translation>Quatro: de nove e metade do vizinho</translation>
    </message>
    <message>
        <source>Three: the longest rule</source>
        <translation>Três: a regra mais longa</translation>
    </message>
    <message>
        <source>Zeros inside the number</source>
        <translation>Zeros dentro do número</translation>
    </message>
    <message>
        <source>Carrying two tens</source>
        <translation>Vai dois</translation>
    </message>
    <message>
        <source>Mixed review</source>
        <translation>Revisão misturada</translation>
    </message>
</context>
<context>
    <name>practice::ExplainWindow</name>
    <message>
        <source>Explain Steps</source>
        <translation>Explicar os passos</translation>
    </message>
    <message>
        <source>Explanation of the step</source>
        <translation>Explicação do passo</translation>
    </message>
</context>
<context>
    <name>practice::LessonsDialog</name>
    <message>
        <source>Lessons</source>
        <translation>Lições</translation>
    </message>
    <message>
        <source>Your weak steps</source>
        <translation>Seus passos fracos</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source> (done, passed)</source>
        <translation> (feita, aprovada)</translation>
    </message>
    <message>
        <source> (done)</source>
        <translation> (feita)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Começar</translation>
    </message>
    <message>
        <source>Choose a lesson: eight problems, the easy rules first.</source>
        <translation>Escolha uma lição: oito contas, as regras fáceis primeiro.</translation>
    </message>
</context>
<context>
    <name>practice::PracticeSession</name>
    <message>
        <source>Explain Steps</source>
        <translation>Explicar os passos</translation>
    </message>
    <message>
        <source>Explain Steps - From your teacher, problem %1 of %2</source>
        <translation>Explicar os passos - Do seu professor, conta %1 de %2</translation>
    </message>
    <message>
        <source>Explain Steps - Your weak steps, problem %1 of %2</source>
        <translation>Explicar os passos - Seus passos fracos, conta %1 de %2</translation>
    </message>
    <message>
        <source>Explain Steps - Lesson %1, problem %2 of %3</source>
        <translation>Explicar os passos - Lição %1, conta %2 de %3</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Tentar de novo</translation>
    </message>
    <message>
        <source>&amp;Next Lesson</source>
        <translation>&amp;Próxima lição</translation>
    </message>
    <message>
        <source>Your teacher&apos;s work is done.</source>
        <translation>A tarefa do seu professor está feita.</translation>
    </message>
    <message>
        <source>Your teacher&apos;s work is not done yet.</source>
        <translation>A tarefa do seu professor ainda não está feita.</translation>
    </message>
    <message>
        <source>Your weak steps are done.</source>
        <translation>Seus passos fracos estão feitos.</translation>
    </message>
    <message>
        <source>Your weak steps are not done yet.</source>
        <translation>Seus passos fracos ainda não estão feitos.</translation>
    </message>
    <message>
        <source>Lesson %1, %2, is done.</source>
        <translation>A lição %1, %2, está feita.</translation>
    </message>
    <message>
        <source>Lesson %1, %2, is not done yet.</source>
        <translation>A lição %1, %2, ainda não está feita.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln problem(s) skipped.</source>
        <translation>
            <numerusform>%Ln conta pulada.</numerusform>
            <numerusform>%Ln contas puladas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Right the first time: %L1 of %Ln problem(s).</source>
        <translation>
            <numerusform>Certas de primeira: %L1 de %Ln conta.</numerusform>
            <numerusform>Certas de primeira: %L1 de %Ln contas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong digits: %L1.</source>
        <translation>Algarismos errados: %L1.</translation>
    </message>
    <message numerus="yes">
        <source>Show Answer used: %L1 of %Ln problem(s).</source>
        <translation>
            <numerusform>Mostrar resposta usado: %L1 de %Ln conta.</numerusform>
            <numerusform>Mostrar resposta usado: %L1 de %Ln contas.</numerusform>
        </translation>
    </message>
    <message>
        <source>To finish, work every problem: type its product.</source>
        <translation>Para terminar, faça todas as contas: escreva o produto de cada uma.</translation>
    </message>
    <message numerus="yes">
        <source>To pass, solve %L1 of the %Ln problem(s) with no wrong digit and without Show Answer.</source>
        <translation>
            <numerusform>Para ser aprovado, resolva %L1 de %Ln conta sem algarismo errado e sem Mostrar resposta.</numerusform>
            <numerusform>Para ser aprovado, resolva %L1 das %Ln contas sem algarismo errado e sem Mostrar resposta.</numerusform>
        </translation>
    </message>
    <message>
        <source>That was the last lesson: well done!</source>
        <translation>Essa foi a última lição: muito bem!</translation>
    </message>
    <message>
        <source>Passed: well done!</source>
        <translation>Aprovado: muito bem!</translation>
    </message>
    <message>
        <source>Next: lesson %1, %2.</source>
        <translation>Próxima: lição %1, %2.</translation>
    </message>
    <message>
        <source>Only digits go here.</source>
        <translation>Aqui só vão algarismos.</translation>
    </message>
    <message>
        <source>%1 x %2 = %3. Well done.</source>
        <translation>%1 x %2 = %3. Muito bem.</translation>
    </message>
</context>
<context>
    <name>practice::ReadAloud</name>
    <message>
        <source>Read Aloud cannot speak: the speech service is not running on this computer.</source>
        <translation>Ler em voz alta não consegue falar: o serviço de fala não está rodando neste computador.</translation>
    </message>
    <message>
        <source>Read Aloud cannot speak: the speech service is not installed on this computer.</source>
        <translation>Ler em voz alta não consegue falar: o serviço de fala não está instalado neste computador.</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Tente de novo.</translation>
    </message>
</context>
<context>
    <name>practice::SummaryDialog</name>
    <message>
        <source>Lesson done</source>
        <translation>Lição feita</translation>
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
        <translation>%1 de %L2</translation>
    </message>
</context>
<context>
    <name>progress::AssignDialog</name>
    <message>
        <source>&amp;Due by:</source>
        <translation>&amp;Prazo:</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Passar tarefa</translation>
    </message>
    <message>
        <source>For the whole class.</source>
        <translation>Para a turma toda.</translation>
    </message>
    <message>
        <source>For: %1.</source>
        <translation>Para: %1.</translation>
    </message>
    <message>
        <source>A lesson</source>
        <translation>Uma lição</translation>
    </message>
    <message>
        <source>Their weak steps</source>
        <translation>Os passos fracos deles</translation>
    </message>
    <message>
        <source>A set of problems</source>
        <translation>Um conjunto de contas</translation>
    </message>
    <message>
        <source>Times %1</source>
        <translation>Vezes %1</translation>
    </message>
    <message>
        <source>Due by</source>
        <translation>Prazo</translation>
    </message>
    <message>
        <source>&amp;Work:</source>
        <translation>&amp;Tarefa:</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>&amp;Lição:</translation>
    </message>
    <message>
        <source>Multipliers:</source>
        <translation>Multiplicadores:</translation>
    </message>
    <message>
        <source>&amp;Fewest multiplicand digits:</source>
        <translation>&amp;Menos algarismos do número:</translation>
    </message>
    <message>
        <source>M&amp;ost multiplicand digits:</source>
        <translation>M&amp;ais algarismos do número:</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Contas:</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>&amp;Passar tarefa</translation>
    </message>
</context>
<context>
    <name>progress::ClassServerDialog</name>
    <message>
        <source>Class server</source>
        <translation>Servidor da turma</translation>
    </message>
    <message>
        <source>&amp;Address of the class server:</source>
        <translation>&amp;Endereço do servidor da turma:</translation>
    </message>
    <message>
        <source>Address of the class server</source>
        <translation>Endereço do servidor da turma</translation>
    </message>
    <message>
        <source>The teacher gives the address, such as postgresql://pc1@school-server/class. The password is not typed here: it is kept in the file .pgpass in your home folder. Leave the address empty to keep the records on this computer only.</source>
        <translation>O professor dá o endereço, como postgresql://pc1@servidor-escola/turma. A senha não é digitada aqui: ela fica guardada no arquivo .pgpass na sua pasta pessoal. Deixe o endereço vazio para guardar os registros só neste computador.</translation>
    </message>
</context>
<context>
    <name>progress::ClassWindow</name>
    <message>
        <source>Class</source>
        <translation>Turma</translation>
    </message>
    <message>
        <source>Records of the class on %1</source>
        <translation>Registros da turma em %1</translation>
    </message>
    <message>
        <source>C&amp;lass:</source>
        <translation>T&amp;urma:</translation>
    </message>
    <message>
        <source>Ne&amp;w Class...</source>
        <translation>&amp;Nova turma...</translation>
    </message>
    <message>
        <source>Makes a class of the school, yours, and opens it</source>
        <translation>Cria uma turma da escola, sua, e a abre</translation>
    </message>
    <message>
        <source>Delete Cla&amp;ss...</source>
        <translation>E&amp;xcluir turma...</translation>
    </message>
    <message>
        <source>Deletes the class with its pupils and all their records, after saying how many go</source>
        <translation>Exclui a turma com os alunos e todos os registros deles, depois de dizer quantos serão perdidos</translation>
    </message>
    <message>
        <source>&amp;Teachers...</source>
        <translation>&amp;Professores...</translation>
    </message>
    <message>
        <source>The class&apos;s teachers: yours adds and removes the others</source>
        <translation>Os professores da turma: o dela inclui e retira os outros</translation>
    </message>
    <message>
        <source>Pupils and &amp;Codes...</source>
        <translation>Alunos e &amp;códigos...</translation>
    </message>
    <message>
        <source>The class&apos;s pupils and their sign-in codes: add and rename pupils, new codes, sign-in cards</source>
        <translation>Os alunos da turma e os códigos de acesso deles: incluir e renomear alunos, novos códigos, cartões de acesso</translation>
    </message>
    <message>
        <source>&amp;Pupils:</source>
        <translation>&amp;Alunos:</translation>
    </message>
    <message>
        <source>Pupils of the class</source>
        <translation>Alunos da turma</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Wrong digits</source>
        <translation>Algarismos errados</translation>
    </message>
    <message>
        <source>Stuck</source>
        <translation>Travado</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Visto por último</translation>
    </message>
    <message>
        <source>Lessons done</source>
        <translation>Lições feitas</translation>
    </message>
    <message>
        <source>Right first digits</source>
        <translation>Primeiros algarismos certos</translation>
    </message>
    <message>
        <source>Slip found most often</source>
        <translation>Descuido mais frequente</translation>
    </message>
    <message>
        <source>Mastery map of</source>
        <translation>Mapa de progresso de</translation>
    </message>
    <message>
        <source>&amp;Mastery map of:</source>
        <translation>&amp;Mapa de progresso de:</translation>
    </message>
    <message>
        <source>Assi&amp;gnments:</source>
        <translation>Ta&amp;refas:</translation>
    </message>
    <message>
        <source>Assignments and who has done them</source>
        <translation>As tarefas e quem as fez</translation>
    </message>
    <message>
        <source>&amp;Export Class CSV...</source>
        <translation>&amp;Exportar CSV da turma...</translation>
    </message>
    <message>
        <source>Saves every digit recorded for every pupil of the class, with the computer it came from, in a CSV file</source>
        <translation>Salva num arquivo CSV cada algarismo registrado de cada aluno da turma, com o computador de onde veio</translation>
    </message>
    <message>
        <source>Class &amp;Name...</source>
        <translation>&amp;Nome da turma...</translation>
    </message>
    <message>
        <source>Gives the class the name its window and reports carry</source>
        <translation>Dá à turma o nome que a janela e os relatórios dela mostram</translation>
    </message>
    <message>
        <source>&amp;Assign...</source>
        <translation>&amp;Passar tarefa...</translation>
    </message>
    <message>
        <source>Sets work for the pupils chosen in the list, or for the whole class when none is chosen</source>
        <translation>Passa uma tarefa aos alunos escolhidos na lista, ou à turma toda quando nenhum está escolhido</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;tualizar</translation>
    </message>
    <message>
        <source>Reads the class&apos;s records again</source>
        <translation>Lê de novo os registros da turma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>P&amp;upil</source>
        <translation>Al&amp;uno</translation>
    </message>
    <message>
        <source>Moves the pupils chosen in the list to another class, or deletes them</source>
        <translation>Move os alunos escolhidos na lista para outra turma, ou os exclui</translation>
    </message>
    <message>
        <source>&amp;Move to Another Class...</source>
        <translation>&amp;Mover para outra turma...</translation>
    </message>
    <message>
        <source>&amp;Delete with Their Records...</source>
        <translation>&amp;Excluir com os registros...</translation>
    </message>
    <message>
        <source>Export Problems CSV</source>
        <translation>Exportar CSV das contas</translation>
    </message>
    <message>
        <source>Class %1 problems.csv</source>
        <translation>Turma %1 contas.csv</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Salvar relatório como PDF</translation>
    </message>
    <message>
        <source>Class %1 report.pdf</source>
        <translation>Turma %1 relatório.pdf</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lendo...</translation>
    </message>
    <message>
        <source>The records cannot be read: %1</source>
        <translation>Não é possível ler os registros: %1</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Turma %1</translation>
    </message>
    <message>
        <source>The whole class</source>
        <translation>A turma toda</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln came in offline)</source>
        <translation>
            <numerusform>%1 (%Ln chegou offline)</numerusform>
            <numerusform>%1 (%Ln chegaram offline)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the pupil&apos;s problems were done while their computer could not reach the class server, and arrived later.</source>
        <translation>
            <numerusform>%n conta do aluno foi feita enquanto o computador dele não alcançava o servidor da turma, e chegou depois.</numerusform>
            <numerusform>%n contas do aluno foram feitas enquanto o computador dele não alcançava o servidor da turma, e chegaram depois.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (passed: %2)</source>
        <translation>%1 (aprovadas: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>parado</translation>
    </message>
    <message>
        <source>working</source>
        <translation>trabalhando</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>stuck</source>
        <translation>travado</translation>
    </message>
    <message>
        <source>Pupils: %L1. Problems: %L2, solved: %L3. Digits right the first time: %L4 of %L5.</source>
        <translation>Alunos: %L1. Contas: %L2, resolvidas: %L3. Algarismos certos de primeira: %L4 de %L5.</translation>
    </message>
    <message numerus="yes">
        <source>The server refused %Ln of the class&apos;s entries; the computers keep them.</source>
        <translation>
            <numerusform>O servidor recusou %Ln registro da turma; os computadores o guardam.</numerusform>
            <numerusform>O servidor recusou %Ln registros da turma; os computadores os guardam.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: done by nobody yet</source>
        <translation>%1: ninguém fez ainda</translation>
    </message>
    <message numerus="yes">
        <source>%1: done by %2 (%L3 of %Ln pupil(s))</source>
        <translation>
            <numerusform>%1: feita por %2 (%L3 de %Ln aluno)</numerusform>
            <numerusform>%1: feita por %2 (%L3 de %Ln alunos)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1; not done: %2</source>
        <translation>%1; não feita por: %2</translation>
    </message>
    <message>
        <source>Read at %1.</source>
        <translation>Lido às %1.</translation>
    </message>
    <message>
        <source>No longer in the class, so no longer chosen: %1.</source>
        <translation>Não está mais na turma, então não está mais escolhido: %1.</translation>
    </message>
    <message>
        <source>The work was not set: %1</source>
        <translation>A tarefa não foi passada: %1</translation>
    </message>
    <message>
        <source>The work was not set: the class server cannot be reached.</source>
        <translation>A tarefa não foi passada: o servidor da turma não pode ser alcançado.</translation>
    </message>
    <message>
        <source>Class Name</source>
        <translation>Nome da turma</translation>
    </message>
    <message>
        <source>&amp;Name of the class, as its window and reports show it:</source>
        <translation>&amp;Nome da turma, como a janela e os relatórios dela o mostram:</translation>
    </message>
    <message>
        <source>The class&apos;s name was not changed: %1</source>
        <translation>O nome da turma não foi mudado: %1</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nova turma</translation>
    </message>
    <message>
        <source>&amp;Name of the new class:</source>
        <translation>&amp;Nome da nova turma:</translation>
    </message>
    <message>
        <source>Export Class CSV</source>
        <translation>Exportar CSV da turma</translation>
    </message>
    <message>
        <source>Class %1 records.csv</source>
        <translation>Turma %1 registros.csv</translation>
    </message>
    <message>
        <source>the class server cannot be reached</source>
        <translation>o servidor da turma não pode ser alcançado</translation>
    </message>
    <message>
        <source>Choose the pupils in the list first.</source>
        <translation>Escolha primeiro os alunos na lista.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %1 from the class with all their records (%Ln problems)? This cannot be undone; the class&apos;s computers drop what they keep of them.</source>
        <translation>
            <numerusform>Excluir %1 da turma com todos os registros (%Ln conta)? Isso não pode ser desfeito; os computadores da turma apagam o que guardam dele.</numerusform>
            <numerusform>Excluir %1 da turma com todos os registros (%Ln contas)? Isso não pode ser desfeito; os computadores da turma apagam o que guardam deles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not deleted: %1</source>
        <translation>Não excluído: %1</translation>
    </message>
    <message>
        <source>You have no other class to move pupils to: New Class... makes one.</source>
        <translation>Você não tem outra turma para onde mover alunos: Nova turma... cria uma.</translation>
    </message>
    <message>
        <source>Move to Another Class</source>
        <translation>Mover para outra turma</translation>
    </message>
    <message>
        <source>Move %1 with their records to the class:</source>
        <translation>Mover %1 com os registros para a turma:</translation>
    </message>
    <message>
        <source>Not moved: %1</source>
        <translation>Não movido: %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete the class %1 with its %Ln pupils and all their records?</source>
        <translation>
            <numerusform>Excluir a turma %1 com seu %Ln aluno e todos os registros?</numerusform>
            <numerusform>Excluir a turma %1 com seus %Ln alunos e todos os registros deles?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln problems go with them. This cannot be undone.</source>
        <translation>
            <numerusform>%Ln conta vai junto. Isso não pode ser desfeito.</numerusform>
            <numerusform>%Ln contas vão junto. Isso não pode ser desfeito.</numerusform>
        </translation>
    </message>
    <message>
        <source>The class %1 is deleted.</source>
        <translation>A turma %1 foi excluída.</translation>
    </message>
    <message>
        <source>You have no class here now: New Class... makes one.</source>
        <translation>Você não tem nenhuma turma aqui agora: Nova turma... cria uma.</translation>
    </message>
    <message>
        <source>Save Sign-in Cards</source>
        <translation>Salvar cartões de acesso</translation>
    </message>
    <message>
        <source>Class %1 sign-in cards.pdf</source>
        <translation>Turma %1 cartões de acesso.pdf</translation>
    </message>
    <message>
        <source>Teachers of %1</source>
        <translation>Professores de %1</translation>
    </message>
    <message>
        <source>Teachers of the class, its own first</source>
        <translation>Professores da turma, o dela primeiro</translation>
    </message>
    <message>
        <source>T&amp;eachers of the class (its own teacher first):</source>
        <translation>P&amp;rofessores da turma (o professor dela primeiro):</translation>
    </message>
    <message>
        <source>Login name of a teacher to add</source>
        <translation>Nome de login de um professor para incluir</translation>
    </message>
    <message>
        <source>&amp;Login name:</source>
        <translation>Nome de &amp;login:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Incluir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirar</translation>
    </message>
    <message>
        <source>&amp;Hand the Class Over...</source>
        <translation>&amp;Passar a turma...</translation>
    </message>
    <message>
        <source>Makes the teacher chosen in the list the class&apos;s own teacher, in your place</source>
        <translation>Faz do professor escolhido na lista o professor da turma, no seu lugar</translation>
    </message>
    <message>
        <source>Hand the class %1 to %2? They become its teacher, and you no longer have it.</source>
        <translation>Passar a turma %1 para %2? Ele vira o professor dela, e você não a tem mais.</translation>
    </message>
    <message>
        <source>The class %1 is %2&apos;s now.</source>
        <translation>A turma %1 agora é de %2.</translation>
    </message>
</context>
<context>
    <name>progress::MasteryMap</name>
    <message>
        <source>Mastery map</source>
        <translation>Mapa de progresso</translation>
    </message>
    <message>
        <source>One row for each multiplier, one column for each kind of step: how often the first digit written was right</source>
        <translation>Uma linha para cada multiplicador, uma coluna para cada tipo de passo: quantas vezes o primeiro algarismo escrito estava certo</translation>
    </message>
    <message>
        <source>First step</source>
        <translation>Primeiro passo</translation>
    </message>
    <message>
        <source>Middle steps</source>
        <translation>Passos do meio</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>Último passo</translation>
    </message>
    <message>
        <source>One-digit product</source>
        <translation>Produto de um algarismo</translation>
    </message>
    <message>
        <source>x %1</source>
        <translation>x %1</translation>
    </message>
    <message>
        <source>first step</source>
        <translation>primeiro passo</translation>
    </message>
    <message>
        <source>middle steps</source>
        <translation>passos do meio</translation>
    </message>
    <message>
        <source>last step</source>
        <translation>último passo</translation>
    </message>
    <message>
        <source>one-digit product</source>
        <translation>produto de um algarismo</translation>
    </message>
    <message>
        <source>Times %1, %2: nothing written yet</source>
        <translation>Vezes %1, %2: nada escrito ainda</translation>
    </message>
    <message>
        <source>learned</source>
        <translation>aprendido</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>aprendendo</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>ainda não</translation>
    </message>
    <message>
        <source>Times %1, %2: %3, %4 of %5 right the first time</source>
        <translation>Vezes %1, %2: %3, %4 de %5 certos de primeira</translation>
    </message>
    <message>
        <source>Times %1, %2: %3 of %4 right the first time</source>
        <translation>Vezes %1, %2: %3 de %4 certos de primeira</translation>
    </message>
</context>
<context>
    <name>progress::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>&amp;Right the first time, by multiplier and step:</source>
        <translation>&amp;Certos de primeira, por multiplicador e passo:</translation>
    </message>
    <message>
        <source>Chart by</source>
        <translation>Gráfico por</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Por dia</translation>
    </message>
    <message>
        <source>By lesson</source>
        <translation>Por lição</translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation>&amp;Gráfico:</translation>
    </message>
    <message>
        <source>Chart of digits right the first time</source>
        <translation>Gráfico dos algarismos certos de primeira</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>Saves every digit recorded for this pupil in a CSV file</source>
        <translation>Salva num arquivo CSV cada algarismo registrado deste aluno</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Export Problems CSV</source>
        <translation>Exportar CSV das contas</translation>
    </message>
    <message>
        <source>%1 problems.csv</source>
        <translation>%1 contas.csv</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Salvar relatório como PDF</translation>
    </message>
    <message>
        <source>%1 report.pdf</source>
        <translation>%1 relatório.pdf</translation>
    </message>
    <message>
        <source>Records of %1</source>
        <translation>Registros de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of this pupil&apos;s records were refused by the class server; they are kept on this computer.</source>
        <translation>
            <numerusform>%n registro deste aluno foi recusado pelo servidor da turma; ele fica guardado neste computador.</numerusform>
            <numerusform>%n registros deste aluno foram recusados pelo servidor da turma; eles ficam guardados neste computador.</numerusform>
        </translation>
    </message>
    <message>
        <source>The records cannot be read: %1</source>
        <translation>Não é possível ler os registros: %1</translation>
    </message>
    <message>
        <source>Problems: %L1, solved: %L2. Digits right the first time: %L3 of %L4.</source>
        <translation>Contas: %L1, resolvidas: %L2. Algarismos certos de primeira: %L3 de %L4.</translation>
    </message>
    <message>
        <source>Lesson %1</source>
        <translation>Lição %1</translation>
    </message>
    <message>
        <source>Right the first time (%)</source>
        <translation>Certos de primeira (%)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lição</translation>
    </message>
    <message>
        <source>%.0f%</source>
        <extracomment>The labels of the chart&apos;s percent axis: %.0f is the number; write the sign where your language puts it.</extracomment>
        <translation>%.0f%</translation>
    </message>
    <message>
        <source>Digits right the first time, by day</source>
        <translation>Algarismos certos de primeira, por dia</translation>
    </message>
    <message>
        <source>Digits right the first time, by lesson</source>
        <translation>Algarismos certos de primeira, por lição</translation>
    </message>
    <message>
        <source>Nothing recorded yet.</source>
        <translation>Nada registrado ainda.</translation>
    </message>
    <message>
        <source>No slip found so far.</source>
        <translation>Nenhum descuido encontrado até agora.</translation>
    </message>
    <message>
        <source>Slips found most often:</source>
        <translation>Descuidos mais frequentes:</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln time(s))</source>
        <translation>
            <numerusform>%1 (%Ln vez)</numerusform>
            <numerusform>%1 (%Ln vezes)</numerusform>
        </translation>
    </message>
    <message>
        <source>No lesson done yet.</source>
        <translation>Nenhuma lição feita ainda.</translation>
    </message>
    <message>
        <source>Lessons done: %1.</source>
        <translation>Lições feitas: %1.</translation>
    </message>
    <message>
        <source>Passed: %1.</source>
        <translation>Aprovadas: %1.</translation>
    </message>
    <message>
        <source>Every lesson is passed.</source>
        <translation>Todas as lições estão aprovadas.</translation>
    </message>
    <message>
        <source>Next: lesson %1, %2.</source>
        <translation>Próxima: lição %1, %2.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>%1 records.csv</source>
        <translation>%1 registros.csv</translation>
    </message>
</context>
<context>
    <name>progress::PupilDialog</name>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>&amp;Pupils:</source>
        <translation>&amp;Alunos:</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alunos</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>Name of a new pupil, or the new name</source>
        <translation>Nome de um novo aluno, ou o novo nome</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Incluir</translation>
    </message>
    <message>
        <source>Adds a pupil with the name typed and chooses them</source>
        <translation>Inclui um aluno com o nome digitado e o escolhe</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <source>Gives the pupil chosen in the list the name typed</source>
        <translation>Dá ao aluno escolhido na lista o nome digitado</translation>
    </message>
    <message>
        <source>The records are kept on this computer.</source>
        <translation>Os registros ficam guardados neste computador.</translation>
    </message>
    <message>
        <source>The records are sent to the class server %1.</source>
        <translation>Os registros são enviados ao servidor da turma %1.</translation>
    </message>
    <message>
        <source>Class &amp;server...</source>
        <translation>&amp;Servidor da turma...</translation>
    </message>
    <message>
        <source>Sends the records to the class&apos;s server, or keeps them here</source>
        <translation>Envia os registros ao servidor da turma, ou os guarda aqui</translation>
    </message>
    <message>
        <source>Pupils whose records go to a class server cannot be renamed here.</source>
        <translation>Alunos cujos registros vão para um servidor da turma não podem ser renomeados aqui.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Escolher</translation>
    </message>
    <message>
        <source>No Pupil</source>
        <translation>Nenhum aluno</translation>
    </message>
    <message>
        <source>Stops recording: no pupil is chosen</source>
        <translation>Para de registrar: nenhum aluno está escolhido</translation>
    </message>
    <message>
        <source>C&amp;lass:</source>
        <translation>T&amp;urma:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Turma</translation>
    </message>
    <message>
        <source>The pupils cannot be read: %1</source>
        <translation>Não é possível ler os alunos: %1</translation>
    </message>
    <message>
        <source>%1 is in the list.</source>
        <translation>%1 está na lista.</translation>
    </message>
    <message>
        <source>%1 is now called %2.</source>
        <translation>%1 agora se chama %2.</translation>
    </message>
    <message>
        <source>(choose the class)</source>
        <translation>(escolha a turma)</translation>
    </message>
</context>
<context>
    <name>progress::PupilsDialog</name>
    <message>
        <source>Pupils of %1</source>
        <translation>Alunos de %1</translation>
    </message>
    <message>
        <source>Pupils of the class and their sign-in codes</source>
        <translation>Alunos da turma e os códigos de acesso deles</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Acesso</translation>
    </message>
    <message>
        <source>&amp;Pupils (a code shows here once, when it is made):</source>
        <translation>&amp;Alunos (um código aparece aqui uma vez só, quando é criado):</translation>
    </message>
    <message>
        <source>Name of a pupil to add</source>
        <translation>Nome de um aluno para incluir</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Incluir</translation>
    </message>
    <message>
        <source>Adds the pupil named, with a new code</source>
        <translation>Inclui o aluno indicado, com um novo código</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>Re&amp;nomear...</translation>
    </message>
    <message>
        <source>Gives the pupil chosen another name</source>
        <translation>Dá outro nome ao aluno escolhido</translation>
    </message>
    <message>
        <source>New &amp;Code</source>
        <translation>Novo &amp;código</translation>
    </message>
    <message>
        <source>Makes a new code for each pupil chosen; their old code stops working</source>
        <translation>Cria um novo código para cada aluno escolhido; o código antigo para de funcionar</translation>
    </message>
    <message>
        <source>&amp;Let Sign In</source>
        <translation>&amp;Deixar entrar</translation>
    </message>
    <message>
        <source>Lets the pupils chosen sign in again at once after wrong codes, with their code</source>
        <translation>Deixa os alunos escolhidos entrarem de novo logo depois de códigos errados, com o código deles</translation>
    </message>
    <message>
        <source>&amp;End Sign-ins</source>
        <translation>&amp;Encerrar acessos</translation>
    </message>
    <message>
        <source>Ends every sign-in of the pupils chosen; work not yet sent from them is kept aside</source>
        <translation>Encerra cada acesso dos alunos escolhidos; o trabalho ainda não enviado deles é separado</translation>
    </message>
    <message>
        <source>&amp;Sign-in Cards...</source>
        <translation>Cartões de &amp;acesso...</translation>
    </message>
    <message>
        <source>Makes new codes for the pupils chosen, or the whole class, and saves a page of cards with each name and code as a PDF file</source>
        <translation>Cria novos códigos para os alunos escolhidos, ou para a turma toda, e salva como arquivo PDF uma página de cartões com cada nome e código</translation>
    </message>
    <message>
        <source>given</source>
        <translation>dado</translation>
    </message>
    <message>
        <source>no code yet</source>
        <translation>sem código ainda</translation>
    </message>
    <message>
        <source>locked after wrong codes until %1</source>
        <translation>travado depois de códigos errados até %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sign-in(s) may still send work</source>
        <translation>
            <numerusform>%Ln acesso ainda pode enviar trabalho</numerusform>
            <numerusform>%Ln acessos ainda podem enviar trabalho</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose one pupil in the list first.</source>
        <translation>Escolha primeiro um aluno na lista.</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Renomear %1</translation>
    </message>
    <message>
        <source>&amp;New name for %1:</source>
        <translation>&amp;Novo nome para %1:</translation>
    </message>
    <message>
        <source>Choose the pupils in the list first.</source>
        <translation>Escolha primeiro os alunos na lista.</translation>
    </message>
    <message numerus="yes">
        <source>Make new codes for %Ln pupil(s) and save their cards? Their old codes stop working, and each sign-in of theirs ends.</source>
        <translation>
            <numerusform>Criar um novo código para %Ln aluno e salvar o cartão dele? O código antigo para de funcionar, e cada acesso dele é encerrado.</numerusform>
            <numerusform>Criar novos códigos para %Ln alunos e salvar os cartões deles? Os códigos antigos param de funcionar, e cada acesso deles é encerrado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a new code for %1? The old one stops working, and each sign-in of theirs ends.</source>
        <translation>Criar um novo código para %1? O antigo para de funcionar, e cada acesso dele é encerrado.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sign-in(s) ended.</source>
        <translation>
            <numerusform>%Ln acesso encerrado.</numerusform>
            <numerusform>%Ln acessos encerrados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign-in cards of %1</source>
        <translation>Cartões de acesso de %1</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Turma %1</translation>
    </message>
    <message>
        <source>Choose your name, then type your code.</source>
        <translation>Escolha o seu nome e depois digite o seu código.</translation>
    </message>
</context>
<context>
    <name>progress::ScrollingWindow</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Pro&amp;blems CSV...</source>
        <translation>Exportar CSV das c&amp;ontas...</translation>
    </message>
    <message>
        <source>Saves one line for every problem recorded in a CSV file</source>
        <translation>Salva num arquivo CSV uma linha para cada conta registrada</translation>
    </message>
    <message>
        <source>Pr&amp;int Report...</source>
        <translation>&amp;Imprimir relatório...</translation>
    </message>
    <message>
        <source>Prints a report of the records shown here</source>
        <translation>Imprime um relatório dos registros mostrados aqui</translation>
    </message>
    <message>
        <source>Save Report as P&amp;DF...</source>
        <translation>Salvar relatório como P&amp;DF...</translation>
    </message>
    <message>
        <source>Saves a report of the records shown here as a PDF file</source>
        <translation>Salva como arquivo PDF um relatório dos registros mostrados aqui</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lendo...</translation>
    </message>
    <message>
        <source>Saved in %1.</source>
        <translation>Salvo em %1.</translation>
    </message>
</context>
<context>
    <name>progress::SignInDialog</name>
    <message numerus="yes">
        <source>Too many wrong codes. Wait %n minute(s) and try again, or ask your teacher.</source>
        <translation>
            <numerusform>Códigos errados demais. Espere %n minuto e tente de novo, ou pergunte ao seu professor.</numerusform>
            <numerusform>Códigos errados demais. Espere %n minutos e tente de novo, ou pergunte ao seu professor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Your code</source>
        <translation>Seu código</translation>
    </message>
    <message>
        <source>The six digits your teacher gave you</source>
        <translation>Os seis algarismos que o seu professor deu a você</translation>
    </message>
    <message>
        <source>Type your &amp;code:</source>
        <translation>Digite o seu &amp;código:</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>Apagar o último algarismo</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>&amp;Entrar</translation>
    </message>
    <message>
        <source>Your code has six digits.</source>
        <translation>O seu código tem seis algarismos.</translation>
    </message>
    <message>
        <source>Checking your code...</source>
        <translation>Conferindo o seu código...</translation>
    </message>
    <message>
        <source>That code is not right. Try again, or ask your teacher.</source>
        <translation>Esse código não está certo. Tente de novo, ou pergunte ao seu professor.</translation>
    </message>
    <message>
        <source>You have no code yet. Ask your teacher for one.</source>
        <translation>Você ainda não tem um código. Peça um ao seu professor.</translation>
    </message>
    <message>
        <source>Your teacher has not put you in this class yet. Ask your teacher.</source>
        <translation>O seu professor ainda não colocou você nesta turma. Pergunte ao seu professor.</translation>
    </message>
    <message numerus="yes">
        <source>The class server cannot be reached, and you have not signed in on this computer in the last %n hour(s). Ask your teacher.</source>
        <translation>
            <numerusform>O servidor da turma não pode ser alcançado, e você não entrou neste computador na última %n hora. Pergunte ao seu professor.</numerusform>
            <numerusform>O servidor da turma não pode ser alcançado, e você não entrou neste computador nas últimas %n horas. Pergunte ao seu professor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>A pupil&apos;s name cannot be empty.</source>
        <translation>O nome de um aluno não pode ficar vazio.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name can have at most %1 characters.</source>
        <translation>O nome de um aluno pode ter no máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name cannot hold control characters.</source>
        <translation>O nome de um aluno não pode ter caracteres de controle.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name cannot begin with = + - or @.</source>
        <translation>O nome de um aluno não pode começar com = + - ou @.</translation>
    </message>
    <message>
        <source>These records have no class to name.</source>
        <translation>Estes registros não têm uma turma para dar nome.</translation>
    </message>
    <message>
        <source>These records are not a school&apos;s classes.</source>
        <translation>Estes registros não são as turmas de uma escola.</translation>
    </message>
    <message>
        <source>These records cannot be exported by table.</source>
        <translation>Estes registros não podem ser exportados por tabela.</translation>
    </message>
    <message>
        <source>%1 is not a class server address such as postgresql://USER@HOST:5432/DATABASE.</source>
        <translation>%1 não é um endereço de servidor da turma como postgresql://USER@HOST:5432/DATABASE.</translation>
    </message>
    <message>
        <source>A class server address may not hold the password: put it in ~/.pgpass or PGPASSWORD.</source>
        <translation>O endereço de um servidor da turma não pode conter a senha: coloque-a em ~/.pgpass ou em PGPASSWORD.</translation>
    </message>
    <message>
        <source>%1 must name the user, the server and the database: postgresql://USER@HOST:5432/DATABASE.</source>
        <translation>%1 precisa indicar o usuário, o servidor e o banco de dados: postgresql://USER@HOST:5432/DATABASE.</translation>
    </message>
    <message>
        <source>The class server setting %1 is not one this program passes on (it knows %2).</source>
        <translation>A configuração %1 do servidor da turma não é uma das que este programa repassa (ele conhece %2).</translation>
    </message>
    <message>
        <source>A class&apos;s name is 1 to %1 characters, without invisible characters, and does not begin with = + - or @.</source>
        <translation>O nome de uma turma tem de 1 a %1 caracteres, sem caracteres invisíveis, e não começa com = + - ou @.</translation>
    </message>
    <message>
        <source>The records module (%1) is not installed.</source>
        <translation>O módulo de registros (%1) não está instalado.</translation>
    </message>
    <message>
        <source>No pupil is chosen: %1</source>
        <translation>Nenhum aluno está escolhido: %1</translation>
    </message>
    <message>
        <source>The records of %1 cannot be read (%2). Practice goes on without them: the lessons as if from the start, and no work from the teacher.</source>
        <translation>Os registros de %1 não podem ser lidos (%2). A prática continua sem eles: as lições como se fosse o começo, e sem tarefas do professor.</translation>
    </message>
    <message>
        <source>The assignment could not be set in %1 (%2).</source>
        <translation>Não foi possível passar a tarefa em %1 (%2).</translation>
    </message>
    <message>
        <source>Work on an assignment could not be recorded in %1 (%2).</source>
        <translation>Não foi possível registrar o trabalho numa tarefa em %1 (%2).</translation>
    </message>
    <message>
        <source>A finished assignment could not be recorded in %1 (%2).</source>
        <translation>Não foi possível registrar uma tarefa terminada em %1 (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2).</source>
        <translation>Não é possível usar %1 (%2).</translation>
    </message>
    <message>
        <source>The pupil %1 could not be added (%2).</source>
        <translation>Não foi possível incluir o aluno %1 (%2).</translation>
    </message>
    <message>
        <source>Pupils whose records go to a class server cannot be renamed here.</source>
        <translation>Alunos cujos registros vão para um servidor da turma não podem ser renomeados aqui.</translation>
    </message>
    <message>
        <source>its queue for the class server was written by a newer version of this program (queue version %1; this version knows up to %2)</source>
        <translation>a fila dele para o servidor da turma foi escrita por uma versão mais nova deste programa (versão da fila %1; esta versão conhece até a %2)</translation>
    </message>
    <message>
        <source>the teacher ended the sign-in it was done in</source>
        <translation>o professor encerrou o acesso em que foi feito</translation>
    </message>
    <message>
        <source>the sign-in it was done in is too old to send</source>
        <translation>o acesso em que foi feito é antigo demais para ser enviado</translation>
    </message>
    <message>
        <source>it was done before pupils signed in on this computer</source>
        <translation>foi feito antes de os alunos entrarem neste computador</translation>
    </message>
    <message>
        <source>the class server does not know the sign-in it was done in</source>
        <translation>o servidor da turma não conhece o acesso em que foi feito</translation>
    </message>
    <message>
        <source>the school deleted the class %1</source>
        <translation>a escola excluiu a turma %1</translation>
    </message>
    <message>
        <source>The school deleted the class %1: this computer keeps its entries for it.</source>
        <translation>A escola excluiu a turma %1: este computador guarda os registros dela.</translation>
    </message>
    <message>
        <source>The school has a class called %1 already.</source>
        <translation>A escola já tem uma turma chamada %1.</translation>
    </message>
    <message>
        <source>The class&apos;s name could not be kept in %1 (%2).</source>
        <translation>Não foi possível guardar o nome da turma em %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is the records file itself; choose another file for the export.</source>
        <translation>%1 é o próprio arquivo de registros; escolha outro arquivo para exportar.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2).</source>
        <translation>Não é possível escrever %1 (%2).</translation>
    </message>
    <message>
        <source>There is no pupil called %1 in %2.</source>
        <translation>Não há nenhum aluno chamado %1 em %2.</translation>
    </message>
    <message>
        <source>The records in %1 cannot be read (%2).</source>
        <translation>Os registros em %1 não podem ser lidos (%2).</translation>
    </message>
    <message>
        <source>%1 is not an empty folder: the pupil&apos;s records are written into a new or empty one.</source>
        <translation>%1 não é uma pasta vazia: os registros do aluno são escritos numa pasta nova ou vazia.</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>a pasta não pode ser criada</translation>
    </message>
    <message>
        <source>the pupil&apos;s records could not be sealed</source>
        <translation>não foi possível lacrar os registros do aluno</translation>
    </message>
    <message>
        <source>Only a teacher of the class may do that.</source>
        <translation>Só um professor da turma pode fazer isso.</translation>
    </message>
    <message>
        <source>The class has no pupil called %1.</source>
        <translation>A turma não tem nenhum aluno chamado %1.</translation>
    </message>
    <message>
        <source>The class server&apos;s records are older than this program: the school&apos;s administrator brings them up to date (--set-up-school).</source>
        <translation>Os registros do servidor da turma são mais antigos que este programa: o administrador da escola os atualiza (--set-up-school).</translation>
    </message>
    <message>
        <source>The class has a pupil called %1 already.</source>
        <translation>A turma já tem um aluno chamado %1.</translation>
    </message>
    <message>
        <source>the teacher took %1 out of the class</source>
        <translation>o professor tirou %1 da turma</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 não é um arquivo.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>Não é possível ler %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is not a records file of this program.</source>
        <translation>%1 não é um arquivo de registros deste programa.</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be read (%2).</source>
        <translation>%1 está danificado e não pode ser lido (%2).</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be read.</source>
        <translation>%1 está danificado e não pode ser lido.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed.</source>
        <translation>O driver SQLite do Qt não está instalado.</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2).</source>
        <translation>Não é possível abrir %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is in use on %2 since %3. Close the tutor there and try again.</source>
        <translation>%1 está em uso em %2 desde %3. Feche o programa lá e tente de novo.</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close it and try again.</source>
        <translation>%1 está em uso por outro programa. Feche-o e tente de novo.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>A pasta %1 não pode ser criada.</translation>
    </message>
    <message>
        <source>The school&apos;s records at %1 cannot be set up: %2</source>
        <translation>Os registros da escola em %1 não podem ser preparados: %2</translation>
    </message>
    <message>
        <source>the roles %1 are missing; the administrator makes them first (NOLOGIN).</source>
        <translation>faltam os papéis %1; o administrador os cria antes (NOLOGIN).</translation>
    </message>
    <message>
        <source>%1 is a teacher; the school&apos;s administrator sets up its records.</source>
        <translation>%1 é um professor; quem prepara os registros da escola é o administrador da escola.</translation>
    </message>
    <message>
        <source>%1 may not act as zembrisk_owner.</source>
        <translation>%1 não pode agir como zembrisk_owner.</translation>
    </message>
    <message>
        <source>zembrisk_owner may not create in the database&apos;s schema (make the database with OWNER zembrisk_owner): %1</source>
        <translation>zembrisk_owner não pode criar no esquema do banco de dados (crie o banco com OWNER zembrisk_owner): %1</translation>
    </message>
    <message>
        <source>The school&apos;s records are set up at %1 (records version %2). Each teacher opens a class with: zembrisk --class ADDRESS --class-name NAME.</source>
        <translation>Os registros da escola estão preparados em %1 (versão dos registros %2). Cada professor abre uma turma com: zembrisk --class ADDRESS --class-name NAME.</translation>
    </message>
    <message>
        <source>The class&apos;s records at %1 are now a school&apos;s (records version %2): the class %3 keeps its %4 pupils and %5 problems, and %6 is its teacher.</source>
        <translation>Os registros da turma em %1 agora são de uma escola (versão dos registros %2): a turma %3 mantém seus %4 alunos e %5 contas, e %6 é o professor dela.</translation>
    </message>
    <message>
        <source>The school&apos;s records at %1 are brought up from version %2 to %3.</source>
        <translation>Os registros da escola em %1 foram atualizados da versão %2 para a %3.</translation>
    </message>
    <message>
        <source>The school&apos;s records at %1 are up to date (records version %2); the teachers&apos; and computers&apos; rights are granted again.</source>
        <translation>Os registros da escola em %1 estão atualizados (versão dos registros %2); os direitos dos professores e dos computadores foram concedidos de novo.</translation>
    </message>
    <message>
        <source>Only the class&apos;s own teacher may do that.</source>
        <translation>Só o professor da própria turma pode fazer isso.</translation>
    </message>
    <message>
        <source>%1 is not one of your classes.</source>
        <translation>%1 não é uma das suas turmas.</translation>
    </message>
    <message>
        <source>The class %1 has a pupil called %2 already.</source>
        <translation>A turma %1 já tem um aluno chamado %2.</translation>
    </message>
    <message>
        <source>%1 is not a teacher of this school.</source>
        <translation>%1 não é professor desta escola.</translation>
    </message>
    <message>
        <source>%1 cannot be taken off the class (only its own teacher may, and never themselves).</source>
        <translation>%1 não pode ser retirado da turma (só o professor dela pode, e nunca a si mesmo).</translation>
    </message>
    <message numerus="yes">
        <source>The class server refused %n entries; they are kept on this computer (%1).</source>
        <translation>
            <numerusform>O servidor da turma recusou %n registro; ele fica guardado neste computador (%1).</numerusform>
            <numerusform>O servidor da turma recusou %n registros; eles ficam guardados neste computador (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>The class server %1 cannot be reached (%2).</source>
        <translation>O servidor da turma %1 não pode ser alcançado (%2).</translation>
    </message>
    <message>
        <source>The class server %1 cannot be used (%2).</source>
        <translation>O servidor da turma %1 não pode ser usado (%2).</translation>
    </message>
    <message>
        <source>The records on the class server %1 are not set up for this version yet: the school&apos;s administrator sets them up (zembrisk --set-up-school).</source>
        <translation>Os registros no servidor da turma %1 ainda não estão preparados para esta versão: o administrador da escola os prepara (zembrisk --set-up-school).</translation>
    </message>
    <message>
        <source>There is already a pupil called %1.</source>
        <translation>Já existe um aluno chamado %1.</translation>
    </message>
    <message>
        <source>The pupil %1 could not be renamed (%2).</source>
        <translation>Não foi possível renomear o aluno %1 (%2).</translation>
    </message>
    <message>
        <source>A problem could not be recorded in %1 (%2).</source>
        <translation>Não foi possível registrar uma conta em %1 (%2).</translation>
    </message>
    <message>
        <source>A problem could not be recorded in %1: there is no pupil called %2.</source>
        <translation>Não foi possível registrar uma conta em %1: não há nenhum aluno chamado %2.</translation>
    </message>
    <message>
        <source>A lesson could not be recorded in %1 (%2).</source>
        <translation>Não foi possível registrar uma lição em %1 (%2).</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of this program (records version %2; this version knows up to %3).</source>
        <translation>%1 foi escrito por uma versão mais nova deste programa (versão dos registros %2; esta versão conhece até a %3).</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed, so the class server cannot be reached: install the package libqt6sql6-psql.</source>
        <translation>O driver PostgreSQL do Qt não está instalado, então o servidor da turma não pode ser alcançado: instale o pacote libqt6sql6-psql.</translation>
    </message>
</context>
<context>
    <name>records::RecordsSession</name>
    <message>
        <source>Records cannot be kept: %1

The tutor goes on without keeping records.</source>
        <translation>Os registros não podem ser guardados: %1

O programa continua sem guardar registros.</translation>
    </message>
    <message>
        <source>Your work is saved on this computer and will be sent later.</source>
        <translation>O seu trabalho está salvo neste computador e será enviado depois.</translation>
    </message>
    <message>
        <source>The class cannot be shown: %1</source>
        <translation>A turma não pode ser mostrada: %1</translation>
    </message>
    <message>
        <source>Your teacher has set you new work: %1.</source>
        <translation>O seu professor passou uma nova tarefa para você: %1.</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Just write zero!</source>
        <translation>É só escrever zero!</translation>
    </message>
    <message>
        <source>Just write down the number %1!</source>
        <translation>É só escrever o número %1!</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just write down any Carried Tens.</source>
        <translation>Agora você já passou o último algarismo. É só escrever o vai-um, se houver.</translation>
    </message>
    <message>
        <source>Add %1 to itself. Write down the result.</source>
        <translation>Some %1 com ele mesmo. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Add %1 to itself. Carry Tens. Write down the result.</source>
        <translation>Some %1 com ele mesmo. Leve as dezenas. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say HALF the last number and subtract TWO. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Agora você já passou o último algarismo. É só dizer a METADE do último algarismo e tirar DOIS. Despreze o resto. Leve as dezenas. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Double the resulting number. Write down the result.</source>
        <translation>Tire %1 de DEZ. Dobre o número que deu. Escreva o resultado.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Ten. Double the resulting number. Since the original number %1 is odd, add FIVE. Write down the result.</source>
        <translation>Primeiro tire %1 de dez. Dobre o número que deu. Como o algarismo %1 é ímpar, some CINCO. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Subtract %1 from Nine. Double the result. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Tire %1 de nove. Dobre o resultado. Some a metade do algarismo anterior do número. Despreze o resto. Leve as dezenas. Escreva o resultado.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Nine. Double the result. Since %1 is an odd number, add FIVE. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Primeiro tire %1 de nove. Dobre o resultado. Como %1 é ímpar, some CINCO. Some a metade do algarismo anterior do número. Despreze o resto. Leve as dezenas. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number and subtract one. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Agora você já passou o último algarismo. É só dizer a metade do último algarismo e tirar um. Despreze o resto. Leve as dezenas. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Subtract %1 from Ten. Write down the result.</source>
        <translation>Tire %1 de dez. Escreva o resultado.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Ten. Since %1 is an odd number, add Five. Write down the result.</source>
        <translation>Primeiro tire %1 de dez. Como %1 é ímpar, some cinco. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Subtract %1 from Nine, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Tire %1 de nove e depois some a metade do algarismo anterior do número. Despreze o resto. Leve as dezenas. Escreva o resultado.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Nine. Since %1 is an odd number, add Five, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Primeiro tire %1 de nove. Como %1 é ímpar, some cinco e depois some a metade do algarismo anterior do número. Despreze o resto. Leve as dezenas. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number. Drop any fraction. Write down the result.</source>
        <translation>Agora você já passou o último algarismo. É só dizer a metade do último algarismo. Despreze o resto. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Since %1 is an even number, write down Zero.</source>
        <translation>Como %1 é par, escreva zero.</translation>
    </message>
    <message>
        <source>Since %1 is an odd number, write down Five.</source>
        <translation>Como %1 é ímpar, escreva cinco.</translation>
    </message>
    <message>
        <source>Since %1 is an even number, say Zero, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.</source>
        <translation>Como %1 é par, diga zero e depois some a metade do algarismo anterior do número. Despreze o resto. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Since %1 is an odd number, say Five, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.</source>
        <translation>Como %1 é ímpar, diga cinco e depois some a metade do algarismo anterior do número. Despreze o resto. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say HALF the last number. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Agora você já passou o último algarismo. É só dizer a METADE do último algarismo. Despreze o resto. Leve as dezenas. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Say the number. Write down the result.</source>
        <translation>Diga o algarismo. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Say the number. Since %1 is an odd number, add FIVE. Write down the result.</source>
        <translation>Diga o algarismo. Como %1 é ímpar, some CINCO. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Say the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Diga o algarismo. Some a metade do algarismo anterior do número. Despreze o resto. Leve as dezenas. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Say the number. Since %1 is an odd number, add FIVE, then add HALF the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Diga o algarismo. Como %1 é ímpar, some CINCO e depois some a METADE do algarismo anterior do número. Despreze o resto. Leve as dezenas. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Agora você já passou o último algarismo. É só dizer a metade do último algarismo. Despreze o resto. Leve as dezenas. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Double the number. Write down the result.</source>
        <translation>Dobre o algarismo. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Double the number. Since %1 is an odd number, add Five. Write down the result.</source>
        <translation>Dobre o algarismo. Como %1 é ímpar, some cinco. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Double the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Dobre o algarismo. Some a metade do algarismo anterior do número. Despreze o resto. Leve as dezenas. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Double the number. Since %1 is an odd number, add Five. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Dobre o algarismo. Como %1 é ímpar, some cinco. Some a metade do algarismo anterior do número. Despreze o resto. Leve as dezenas. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just reduce the last number by TWO. Carry Tens. Write down the result.</source>
        <translation>Agora você já passou o último algarismo. É só tirar DOIS do último algarismo. Leve as dezenas. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Double the result. Write down the result.</source>
        <translation>Tire %1 de DEZ. Dobre o resultado. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Subtract %1 from NINE. Double the result. Add the preceding number of the multiplicand. Carry Tens. Write down the result.</source>
        <translation>Tire %1 de NOVE. Dobre o resultado. Some o algarismo anterior do número. Leve as dezenas. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Say the last number. Reduce it by ONE. Carry Tens. Write down the result.</source>
        <translation>Agora você já passou o último algarismo. Diga o último algarismo. Tire UM dele. Leve as dezenas. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Write down the result.</source>
        <translation>Tire %1 de DEZ. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Subtract %1 from NINE. Add the preceding number of the multiplicand. Carry Tens. Write down the result.</source>
        <translation>Tire %1 de NOVE. Some o algarismo anterior do número. Leve as dezenas. Escreva o resultado.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; não é um número inteiro válido</translation>
    </message>
    <message>
        <source>Rule for Zero:</source>
        <translation>Regra do zero:</translation>
    </message>
    <message>
        <source>Zero times any number is Zero!</source>
        <translation>Zero vezes qualquer número é zero!</translation>
    </message>
    <message>
        <source>Rule for One:</source>
        <translation>Regra do um:</translation>
    </message>
    <message>
        <source>Simply copy down the number unchanged!</source>
        <translation>É só copiar o número sem mudar nada!</translation>
    </message>
    <message>
        <source>Rule for Two:</source>
        <translation>Regra do dois:</translation>
    </message>
    <message>
        <source>Add each digit of the multiplicand to itself. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Some cada algarismo do número com ele mesmo. Some o &quot;vai-um&quot;. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Rule for Three:</source>
        <translation>Regra do três:</translation>
    </message>
    <message>
        <source>First step:</source>
        <translation>Primeiro passo:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Double the result. If the original number is Odd, add FIVE. Write down the result.</source>
        <translation>Tire o primeiro algarismo do número de DEZ. Dobre o resultado. Se o algarismo for ímpar, some CINCO. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Middle steps:</source>
        <translation>Passos do meio:</translation>
    </message>
    <message>
        <source>Subtract each middle number from NINE. Double the result. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Do this to the last number of the multiplicand.</source>
        <translation>Tire cada algarismo do meio de NOVE. Dobre o resultado. Some a METADE do vizinho sem o resto. Se o algarismo for ímpar, some CINCO. Faça isso até o último algarismo do número.</translation>
    </message>
    <message>
        <source>Last step:</source>
        <translation>Último passo:</translation>
    </message>
    <message>
        <source>Take HALF the last number and reduce it by TWO. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Pegue a METADE do último algarismo e tire DOIS. Some o &quot;vai-um&quot;. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Rule for Four:</source>
        <translation>Regra do quatro:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. If the original number is Odd, add FIVE. Write down the result.</source>
        <translation>Tire o primeiro algarismo do número de DEZ. Se o algarismo for ímpar, some CINCO. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Subtract each number from NINE. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Do this to the last number. Add carried tens. Write down the result.</source>
        <translation>Tire cada algarismo de NOVE. Some a METADE do vizinho sem o resto. Se o algarismo for ímpar, some CINCO. Faça isso até o último algarismo. Some o vai-um. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Take HALF of the left-hand number, and subtract ONE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Pegue a METADE do algarismo da esquerda e tire UM. Some o &quot;vai-um&quot;. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Rule for Five:</source>
        <translation>Regra do cinco:</translation>
    </message>
    <message>
        <source>Just LOOK at the number to see if it is Odd or Even.</source>
        <translation>É só OLHAR o algarismo para ver se é ímpar ou par.</translation>
    </message>
    <message>
        <source>If the original number is even, say ZERO, but if the original number is Odd, say FIVE.</source>
        <translation>Se o algarismo for par, diga ZERO, mas se for ímpar, diga CINCO.</translation>
    </message>
    <message>
        <source>Add HALF of the neighbor without the fractions. Write down the result</source>
        <translation>Some a METADE do vizinho sem o resto. Escreva o resultado</translation>
    </message>
    <message>
        <source>Interestingly, there will never be &quot;carried tens&quot; in this rule.</source>
        <translation>Curiosamente, nesta regra nunca há &quot;vai-um&quot;.</translation>
    </message>
    <message>
        <source>Rule for Six:</source>
        <translation>Regra do seis:</translation>
    </message>
    <message>
        <source>Take each number of the multiplicand in turn. Add HALF the neighbor. If the original number is Odd, add FIVE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Pegue um por um cada algarismo do número. Some a METADE do vizinho. Se o algarismo for ímpar, some CINCO. Some o &quot;vai-um&quot;. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Rule for Seven:</source>
        <translation>Regra do sete:</translation>
    </message>
    <message>
        <source>Take each number of the multiplicand in turn.</source>
        <translation>Pegue um por um cada algarismo do número.</translation>
    </message>
    <message>
        <source>Double it. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Dobre-o. Some a METADE do vizinho sem o resto. Se o algarismo for ímpar, some CINCO. Some o &quot;vai-um&quot;. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Rule for Eight:</source>
        <translation>Regra do oito:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Double the result. Write down the result.</source>
        <translation>Tire o primeiro algarismo do número de DEZ. Dobre o resultado. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Subtract each following number from NINE. Double the result. Add the WHOLE neighbor. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Tire cada algarismo seguinte de NOVE. Dobre o resultado. Some o vizinho INTEIRO. Some o &quot;vai-um&quot;. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Do this to the left-hand number as well.</source>
        <translation>Faça isso também com o algarismo da esquerda.</translation>
    </message>
    <message>
        <source>Take the left-hand number, and reduce it by TWO. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Pegue o algarismo da esquerda e tire DOIS. Some o &quot;vai-um&quot;. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Rule for Nine:</source>
        <translation>Regra do nove:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Write down the result.</source>
        <translation>Tire o primeiro algarismo do número de DEZ. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Subtract each number from NINE. Add the WHOLE neighbor. Write down the result.</source>
        <translation>Tire cada algarismo de NOVE. Some o vizinho INTEIRO. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Take the left hand number and reduce it by ONE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Pegue o algarismo da esquerda e tire UM. Some o &quot;vai-um&quot;. Escreva o resultado.</translation>
    </message>
    <message>
        <source>Zero times any number is zero: the product is 0.</source>
        <translation>Zero vezes qualquer número é zero: o produto é 0.</translation>
    </message>
    <message>
        <source>Copy each digit of the multiplicand, from the right. There are no carried tens.</source>
        <translation>Copie cada algarismo do número, da direita para a esquerda. Não há vai-um.</translation>
    </message>
    <message>
        <source>Each step, from the right: double the digit and add the carried tens.</source>
        <translation>Cada passo, da direita: dobre o algarismo e some o vai-um.</translation>
    </message>
    <message>
        <source>Last step: write the carried tens.</source>
        <translation>Último passo: escreva o vai-um.</translation>
    </message>
    <message>
        <source>Write the last digit of each result and carry its tens to the next step.</source>
        <translation>Escreva o último algarismo de cada resultado e leve as dezenas para o passo seguinte.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten and double. If the digit is odd, add five.</source>
        <translation>Primeiro passo: tire o algarismo de dez e dobre. Se o algarismo for ímpar, some cinco.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine and double. If the digit is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Passos do meio: tire o algarismo de nove e dobre. Se o algarismo for ímpar, some cinco. Some a metade do vizinho, sem o resto. Some o vai-um.</translation>
    </message>
    <message>
        <source>Last step: take half of the neighbor, dropping the fraction, subtract two and add the carried tens.</source>
        <translation>Último passo: pegue a metade do vizinho, sem o resto, tire dois e some o vai-um.</translation>
    </message>
    <message>
        <source>The neighbor is the digit on the right. Write the last digit of each result and carry its tens to the next step.</source>
        <translation>O vizinho é o algarismo da direita. Escreva o último algarismo de cada resultado e leve as dezenas para o passo seguinte.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten. If the digit is odd, add five.</source>
        <translation>Primeiro passo: tire o algarismo de dez. Se o algarismo for ímpar, some cinco.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine. If the digit is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Passos do meio: tire o algarismo de nove. Se o algarismo for ímpar, some cinco. Some a metade do vizinho, sem o resto. Some o vai-um.</translation>
    </message>
    <message>
        <source>Last step: take half of the neighbor, dropping the fraction, subtract one and add the carried tens.</source>
        <translation>Último passo: pegue a metade do vizinho, sem o resto, tire um e some o vai-um.</translation>
    </message>
    <message>
        <source>Each step, from the right: start with five if the digit is odd, with zero if it is even. Add half of the neighbor, dropping the fraction.</source>
        <translation>Cada passo, da direita: comece com cinco se o algarismo for ímpar, com zero se for par. Some a metade do vizinho, sem o resto.</translation>
    </message>
    <message>
        <source>Last step: write half of the neighbor, dropping the fraction.</source>
        <translation>Último passo: escreva a metade do vizinho, sem o resto.</translation>
    </message>
    <message>
        <source>The neighbor is the digit on the right. There are never carried tens.</source>
        <translation>O vizinho é o algarismo da direita. Nunca há vai-um.</translation>
    </message>
    <message>
        <source>Each step, from the right: take the digit. If it is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Cada passo, da direita: pegue o algarismo. Se for ímpar, some cinco. Some a metade do vizinho, sem o resto. Some o vai-um.</translation>
    </message>
    <message>
        <source>Last step: take half of the neighbor, dropping the fraction, and add the carried tens.</source>
        <translation>Último passo: pegue a metade do vizinho, sem o resto, e some o vai-um.</translation>
    </message>
    <message>
        <source>Each step, from the right: double the digit. If it is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Cada passo, da direita: dobre o algarismo. Se for ímpar, some cinco. Some a metade do vizinho, sem o resto. Some o vai-um.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten and double.</source>
        <translation>Primeiro passo: tire o algarismo de dez e dobre.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine and double. Add the whole neighbor and the carried tens.</source>
        <translation>Passos do meio: tire o algarismo de nove e dobre. Some o vizinho inteiro e o vai-um.</translation>
    </message>
    <message>
        <source>Last step: take the neighbor, subtract two and add the carried tens.</source>
        <translation>Último passo: pegue o vizinho, tire dois e some o vai-um.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten.</source>
        <translation>Primeiro passo: tire o algarismo de dez.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine. Add the whole neighbor and the carried tens.</source>
        <translation>Passos do meio: tire o algarismo de nove. Some o vizinho inteiro e o vai-um.</translation>
    </message>
    <message>
        <source>Last step: take the neighbor, subtract one and add the carried tens.</source>
        <translation>Último passo: pegue o vizinho, tire um e some o vai-um.</translation>
    </message>
    <message>
        <source>You forgot the carried ten.</source>
        <translation>Você esqueceu o vai-um.</translation>
    </message>
    <message>
        <source>You forgot to add five for an odd digit.</source>
        <translation>Você esqueceu de somar cinco para um algarismo ímpar.</translation>
    </message>
    <message>
        <source>Take half of the neighbor, not the whole neighbor.</source>
        <translation>Pegue a metade do vizinho, não o vizinho inteiro.</translation>
    </message>
    <message>
        <source>Drop the fraction when you halve.</source>
        <translation>Despreze o resto quando tirar a metade.</translation>
    </message>
    <message>
        <source>Subtract from nine here, not from ten.</source>
        <translation>Aqui tire de nove, não de dez.</translation>
    </message>
    <message>
        <source>Subtract from ten here, not from nine.</source>
        <translation>Aqui tire de dez, não de nove.</translation>
    </message>
    <message>
        <source>Write only the last digit of the result.</source>
        <translation>Escreva só o último algarismo do resultado.</translation>
    </message>
    <message>
        <source>Add five only when the digit is odd.</source>
        <translation>Some cinco só quando o algarismo for ímpar.</translation>
    </message>
    <message>
        <source>Remember to subtract in the last step.</source>
        <translation>Lembre de tirar no último passo.</translation>
    </message>
    <message>
        <source>Work the step out; the neighbor is only part of it.</source>
        <translation>Faça o passo inteiro; o vizinho é só uma parte dele.</translation>
    </message>
    <message>
        <source>Forgot the carried ten</source>
        <translation>Esqueceu o vai-um</translation>
    </message>
    <message>
        <source>Forgot to add five for an odd digit</source>
        <translation>Esqueceu de somar cinco para um algarismo ímpar</translation>
    </message>
    <message>
        <source>Took the whole neighbor, not half of it</source>
        <translation>Pegou o vizinho inteiro, não a metade</translation>
    </message>
    <message>
        <source>Kept the fraction when halving</source>
        <translation>Ficou com o resto ao tirar a metade</translation>
    </message>
    <message>
        <source>Subtracted from ten where nine was due</source>
        <translation>Tirou de dez onde era de nove</translation>
    </message>
    <message>
        <source>Subtracted from nine where ten was due</source>
        <translation>Tirou de nove onde era de dez</translation>
    </message>
    <message>
        <source>Wrote more than the last digit of the result</source>
        <translation>Escreveu mais que o último algarismo do resultado</translation>
    </message>
    <message>
        <source>Added five for an even digit</source>
        <translation>Somou cinco para um algarismo par</translation>
    </message>
    <message>
        <source>Forgot to subtract in the last step</source>
        <translation>Esqueceu de tirar no último passo</translation>
    </message>
    <message>
        <source>Wrote the neighbor instead of working the step</source>
        <translation>Escreveu o vizinho em vez de fazer o passo</translation>
    </message>
    <message>
        <source>%1 is odd. Write five.</source>
        <translation>%1 é ímpar. Escreva cinco.</translation>
    </message>
    <message>
        <source>take %1</source>
        <translation>pegue %1</translation>
    </message>
    <message>
        <source>subtract %1 from nine</source>
        <translation>tire %1 de nove</translation>
    </message>
    <message>
        <source>subtract %1 from ten</source>
        <translation>tire %1 de dez</translation>
    </message>
    <message>
        <source>double</source>
        <translation>dobre</translation>
    </message>
    <message>
        <source>%1 is even, so no five</source>
        <translation>%1 é par, então nada de cinco</translation>
    </message>
    <message>
        <source>add five because %1 is odd</source>
        <translation>some cinco porque %1 é ímpar</translation>
    </message>
    <message>
        <source>take five because %1 is odd</source>
        <translation>pegue cinco porque %1 é ímpar</translation>
    </message>
    <message>
        <source>add half of %1 dropping the fraction</source>
        <translation>some a metade de %1 sem o resto</translation>
    </message>
    <message>
        <source>add half of %1</source>
        <translation>some a metade de %1</translation>
    </message>
    <message>
        <source>write half of %1 dropping the fraction</source>
        <translation>escreva a metade de %1 sem o resto</translation>
    </message>
    <message>
        <source>write half of %1</source>
        <translation>escreva a metade de %1</translation>
    </message>
    <message>
        <source>take half of %1 dropping the fraction</source>
        <translation>pegue a metade de %1 sem o resto</translation>
    </message>
    <message>
        <source>take half of %1</source>
        <translation>pegue a metade de %1</translation>
    </message>
    <message>
        <source>add the whole neighbor %1</source>
        <translation>some o vizinho inteiro %1</translation>
    </message>
    <message>
        <source>write the neighbor %1</source>
        <translation>escreva o vizinho %1</translation>
    </message>
    <message>
        <source>take the neighbor %1</source>
        <translation>pegue o vizinho %1</translation>
    </message>
    <message>
        <source>subtract %1</source>
        <translation>tire %1</translation>
    </message>
    <message>
        <source>add the carried ten 1</source>
        <translation>some o vai-um 1</translation>
    </message>
    <message>
        <source>add the carried tens %1</source>
        <translation>some o vai-um %1</translation>
    </message>
    <message>
        <source>write the carried ten 1</source>
        <translation>escreva o vai-um 1</translation>
    </message>
    <message>
        <source>write the carried tens %1</source>
        <translation>escreva o vai-um %1</translation>
    </message>
    <message>
        <source>Zero times any number is zero.</source>
        <translation>Zero vezes qualquer número é zero.</translation>
    </message>
    <message>
        <source>There is nothing to add here.</source>
        <translation>Aqui não há nada para somar.</translation>
    </message>
    <message>
        <source>The number is %1.</source>
        <translation>O algarismo é %1.</translation>
    </message>
    <message>
        <source>%1 is odd: %2 + 5 = %3.</source>
        <translation>%1 é ímpar: %2 + 5 = %3.</translation>
    </message>
    <message>
        <source>%1 is odd: five.</source>
        <translation>%1 é ímpar: cinco.</translation>
    </message>
    <message>
        <source>%1 is even: no five.</source>
        <translation>%1 é par: nada de cinco.</translation>
    </message>
    <message>
        <source>Half of %1 is %2.</source>
        <translation>A metade de %1 é %2.</translation>
    </message>
    <message>
        <source>Half of %1 is %2: %3 + %2 = %4.</source>
        <translation>A metade de %1 é %2: %3 + %2 = %4.</translation>
    </message>
    <message>
        <source>The neighbor is %1.</source>
        <translation>O vizinho é %1.</translation>
    </message>
    <message>
        <source>The carried ten is 1.</source>
        <translation>O vai-um é 1.</translation>
    </message>
    <message>
        <source>The carried tens are %1.</source>
        <translation>O vai-um é %1.</translation>
    </message>
    <message>
        <source>Which digit do you write?</source>
        <translation>Qual algarismo você escreve?</translation>
    </message>
    <message>
        <source>Write %1.</source>
        <translation>Escreva %1.</translation>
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
        <translation>dezenas</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>centenas</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>milhares</translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation>dezenas de milhar</translation>
    </message>
    <message>
        <source>place %1</source>
        <translation>posição %1</translation>
    </message>
</context>
<context>
    <name>workpage::WorkPageView</name>
    <message>
        <source>Carried tens from the %1 digit</source>
        <translation>Vai-um do algarismo de %1</translation>
    </message>
    <message>
        <source>Whole answer</source>
        <translation>Resposta inteira</translation>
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
        <translation>Marcador no algarismo de %1, %2</translation>
    </message>
    <message>
        <source>Not right, try again</source>
        <translation>Não está certo, tente de novo</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Rings the multiplicand digit being worked on</source>
        <translation>Circula o algarismo do número que está sendo trabalhado</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <comment>label above the cells</comment>
        <translation>Número</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <comment>label above the cell</comment>
        <translation>Vezes</translation>
    </message>
    <message>
        <source>Product</source>
        <comment>label above the cells</comment>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Multiplicand, %1 digit</source>
        <translation>Número, algarismo de %1</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplicador</translation>
    </message>
    <message>
        <source>The tens this step carries to the next digit on the left</source>
        <translation>As dezenas que este passo leva para o próximo algarismo à esquerda</translation>
    </message>
    <message>
        <source>Product, %1 digit</source>
        <translation>Resultado, algarismo de %1</translation>
    </message>
    <message>
        <source>Shown while Help, Show Answer is checked</source>
        <translation>Mostrado enquanto Ajuda, Mostrar resposta estiver marcado</translation>
    </message>
    <message>
        <source>Advice and rule</source>
        <translation>Dica e regra</translation>
    </message>
    <message>
        <source>Step by step advice</source>
        <translation>Dica passo a passo</translation>
    </message>
    <message>
        <source>What to do for the product digit being written</source>
        <translation>O que fazer com o algarismo do resultado que está sendo escrito</translation>
    </message>
    <message>
        <source>Divider between advice and rule</source>
        <translation>Divisória entre dica e regra</translation>
    </message>
    <message>
        <source>Complete algorithm</source>
        <translation>Procedimento completo</translation>
    </message>
    <message>
        <source>The whole rule for the multiplier</source>
        <translation>A regra inteira do multiplicador</translation>
    </message>
</context>
<context>
    <name>worksheet</name>
    <message>
        <source>Choose at least one multiplier.</source>
        <translation>Escolha pelo menos um multiplicador.</translation>
    </message>
    <message>
        <source>A multiplier must be a digit from 0 to 9, not %1.</source>
        <translation>Um multiplicador deve ser um algarismo de 0 a 9, não %1.</translation>
    </message>
    <message>
        <source>The number of digits must lie between 1 and 4.</source>
        <translation>A quantidade de algarismos deve ficar entre 1 e 4.</translation>
    </message>
    <message>
        <source>The number of problems must be from 1 to %1, not %2.</source>
        <translation>A quantidade de contas deve ser de 1 a %1, não %2.</translation>
    </message>
    <message>
        <source>These multipliers and digits allow only %1 different problems, not %2.</source>
        <translation>Estes multiplicadores e algarismos permitem só %1 contas diferentes, não %2.</translation>
    </message>
</context>
<context>
    <name>worksheet::WorksheetDialog</name>
    <message>
        <source>Worksheet</source>
        <translation>Folha de exercícios</translation>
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
        <translation>Os da &amp;lição atual</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>With the answer &amp;key</source>
        <translation>Com o &amp;gabarito</translation>
    </message>
    <message>
        <source>Multiplicand &amp;digits:</source>
        <translation>&amp;Algarismos do número:</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Contas:</translation>
    </message>
    <message>
        <source>Fewest multiplicand digits</source>
        <translation>Menos algarismos do número</translation>
    </message>
    <message>
        <source>Most multiplicand digits</source>
        <translation>Mais algarismos do número</translation>
    </message>
    <message>
        <source>Number of problems</source>
        <translation>Quantidade de contas</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Visualizar...</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Salvar como PDF...</translation>
    </message>
    <message>
        <source>&amp;New Problems</source>
        <translation>&amp;Novas contas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save Worksheet</source>
        <translation>Salvar folha de exercícios</translation>
    </message>
    <message>
        <source>worksheet.pdf</source>
        <translation>folha.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
</context>
</TS>
