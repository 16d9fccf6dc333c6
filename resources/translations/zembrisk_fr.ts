<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QObject</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication: %1</source>
        <translation>Multiplication Zembrisk&#xa0;: %1</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>fiche d’exercices</translation>
    </message>
    <message>
        <source>rule cards</source>
        <translation>cartes des règles</translation>
    </message>
    <message>
        <source>answer key</source>
        <translation>corrigé</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication worksheet</source>
        <translation>Fiche d’exercices de multiplication Zembrisk</translation>
    </message>
    <message>
        <source>Name: %1   Date: %2</source>
        <translation>Nom&#xa0;: %1   Date&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>none yet</source>
        <translation>pas encore</translation>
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
        <translation>Multiplication Zembrisk&#xa0;: bilan de %1 — %2</translation>
    </message>
    <message>
        <source>First step</source>
        <translation>Première étape</translation>
    </message>
    <message>
        <source>Middle steps</source>
        <translation>Étapes du milieu</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>Dernière étape</translation>
    </message>
    <message>
        <source>One-digit product</source>
        <translation>Résultat à un chiffre</translation>
    </message>
    <message>
        <source>x %1</source>
        <translation>x %1</translation>
    </message>
    <message>
        <source>Nothing written yet.</source>
        <translation>Rien d’écrit pour l’instant.</translation>
    </message>
    <message>
        <source>Problems: %L1, solved: %L2. Time spent: %3.</source>
        <translation>Calculs&#xa0;: %L1, réussis&#xa0;: %L2. Temps passé&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Lessons done: %1. Passed: %2.</source>
        <translation>Leçons faites&#xa0;: %1. Réussies&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Mastery map: how often the first digit written was right</source>
        <translation>Carte de réussite&#xa0;: combien de fois le premier chiffre écrit était juste</translation>
    </message>
    <message>
        <source>First digits right, by day</source>
        <translation>Premiers chiffres justes, par jour</translation>
    </message>
    <message>
        <source>Slips found most often</source>
        <translation>Étourderies les plus fréquentes</translation>
    </message>
    <message>
        <source>No slip found so far.</source>
        <translation>Aucune étourderie trouvée pour l’instant.</translation>
    </message>
    <message>
        <source>%L1 × %2</source>
        <translation>%L1 × %2</translation>
    </message>
    <message>
        <source>Work from the teacher</source>
        <translation>Travail donné par le professeur</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>À faire&#xa0;:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Done:</source>
        <translation>Fait&#xa0;:</translation>
    </message>
    <message>
        <source>Pupils: %L1. Problems: %L2, solved: %L3.</source>
        <translation>Élèves&#xa0;: %L1. Calculs&#xa0;: %L2, réussis&#xa0;: %L3.</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Vu la dernière fois</translation>
    </message>
    <message>
        <source>Lessons done</source>
        <translation>Leçons faites</translation>
    </message>
    <message>
        <source>First digits right</source>
        <translation>Premiers chiffres justes</translation>
    </message>
    <message>
        <source>Slip most often</source>
        <translation>Étourderie la plus fréquente</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>Mastery map of the class</source>
        <translation>Carte de réussite de la classe</translation>
    </message>
    <message>
        <source>There is no pupil called %1.</source>
        <translation>Il n’y a pas d’élève appelé %1.</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication report for %1</source>
        <translation>Bilan de multiplication Zembrisk pour %1</translation>
    </message>
    <message>
        <source>class %1</source>
        <translation>classe %1</translation>
    </message>
    <message>
        <source>%1 (not done: %2)</source>
        <translation>%1 (pas fini&#xa0;: %2)</translation>
    </message>
    <message>
        <source>Zembrisk Multiplication report for class %1</source>
        <translation>Multiplication Zembrisk&#xa0;: rapport de la classe %1</translation>
    </message>
    <message>
        <source>Steps learned: %1 of %2.</source>
        <translation>Étapes apprises&#xa0;: %1 sur %2.</translation>
    </message>
</context>
<context>
    <name>TfAbout</name>
    <message>
        <source>About Zembrisk Math</source>
        <translation>À propos de Multiplication Zembrisk</translation>
    </message>
    <message>
        <source>Zembrisk Math</source>
        <translation>Calcul Zembrisk</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Ouvre %1 dans le navigateur</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
</context>
<context>
    <name>TfCorrect</name>
    <message>
        <source>Correct!</source>
        <translation>Juste&#xa0;!</translation>
    </message>
    <message>
        <source>Well done picture</source>
        <translation>Image&#xa0;: bravo</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
</context>
<context>
    <name>TfMain</name>
    <message>
        <source>Zembrisk Multiplication</source>
        <translation>Multiplication Zembrisk</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Story page</source>
        <translation>Page de l’histoire</translation>
    </message>
    <message>
        <source>Work page</source>
        <translation>Page de calcul</translation>
    </message>
    <message>
        <source>Multi-digit page</source>
        <translation>Page des nombres à plusieurs chiffres</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>&amp;Story Page</source>
        <translation>&amp;Histoire</translation>
    </message>
    <message>
        <source>&amp;Work Page</source>
        <translation>Page de &amp;calcul</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Show Answer</source>
        <translation>&amp;Montrer la réponse</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Entraînement</translation>
    </message>
    <message>
        <source>&amp;Next Problem</source>
        <translation>Calcul &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Lessons...</source>
        <translation>&amp;Leçons...</translation>
    </message>
    <message>
        <source>&amp;Explain Steps</source>
        <translation>&amp;Expliquer les étapes</translation>
    </message>
    <message>
        <source>P&amp;upil...</source>
        <translation>Élè&amp;ve...</translation>
    </message>
    <message>
        <source>P&amp;rogress...</source>
        <translation>P&amp;rogrès...</translation>
    </message>
    <message>
        <source>&amp;Class...</source>
        <translation>&amp;Classe...</translation>
    </message>
    <message>
        <source>&amp;Worksheet...</source>
        <translation>&amp;Fiche d’exercices...</translation>
    </message>
    <message>
        <source>P&amp;upil: %1...</source>
        <translation>Élè&amp;ve&#xa0;: %1...</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Bannière</translation>
    </message>
    <message>
        <source>A pencil writing a product</source>
        <translation>Un crayon écrit un résultat</translation>
    </message>
    <message>
        <source>A worked multiplication on coloured tiles</source>
        <translation>Une multiplication faite sur des carreaux de couleur</translation>
    </message>
    <message>
        <source>The maker</source>
        <translation>Le créateur</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Ouvre %1 dans le navigateur</translation>
    </message>
    <message>
        <source>The story</source>
        <translation>L’histoire</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>Lire à &amp;haute voix</translation>
    </message>
    <message>
        <source>Read A&amp;gain</source>
        <translation>Lire à nouvea&amp;u</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Tutor&apos;s Language</source>
        <translation>Lan&amp;gue</translation>
    </message>
    <message>
        <source>&amp;Same as the Computer</source>
        <translation>Comme l’&amp;ordinateur</translation>
    </message>
    <message>
        <source>The tutor will follow the computer&apos;s language when it starts again.</source>
        <translation>L’exerciseur suivra la langue de l’ordinateur à son prochain démarrage.</translation>
    </message>
    <message>
        <source>The tutor will speak %1 when it starts again.</source>
        <translation>Langue choisie : %1. Elle s’appliquera au prochain démarrage de l’exerciseur.</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>Se &amp;déconnecter</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>A tutor for rapid multiplication by a one-digit number.</source>
        <translation>Un exerciseur pour multiplier vite par un nombre à un chiffre.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Makes the practice problems reproducible: the same seed poses the same problems.</source>
        <translation>Rend les calculs d’entraînement reproductibles&#xa0;: la même graine pose les mêmes calculs.</translation>
    </message>
    <message>
        <source>Starts lesson N (1 to %1) on the work page.</source>
        <translation>Commence la leçon N (1 à %1) sur la page de calcul.</translation>
    </message>
    <message>
        <source>Writes a worksheet to the PDF file FILE and ends; no window opens.</source>
        <translation>Écrit une fiche d’exercices dans le fichier PDF FILE et s’arrête&#xa0;; aucune fenêtre ne s’ouvre.</translation>
    </message>
    <message>
        <source>The worksheet&apos;s multipliers, such as 7,8 or 2-9 (default 2-9).</source>
        <translation>Les multiplicateurs de la fiche, par exemple 7,8 ou 2-9 (par défaut 2-9).</translation>
    </message>
    <message>
        <source>The number of multiplicand digits, such as 3 or 2-4 (default 1-4).</source>
        <translation>Le nombre de chiffres du nombre à multiplier, par exemple 3 ou 2-4 (par défaut 1-4).</translation>
    </message>
    <message>
        <source>The number of problems, 1 to %1 (default %2).</source>
        <translation>Le nombre de calculs, de 1 à %1 (par défaut %2).</translation>
    </message>
    <message>
        <source>Leaves the answer key out of the worksheet.</source>
        <translation>Laisse le corrigé hors de la fiche.</translation>
    </message>
    <message>
        <source>Chooses the pupil NAME, adding them when new: their work is recorded.</source>
        <translation>Choisit l’élève NAME et l’ajoute s’il est nouveau&#xa0;: son travail est enregistré.</translation>
    </message>
    <message>
        <source>Keeps the records in the SQLite file FILE instead of the user&apos;s data folder, or sends them to the class server postgresql://USER@HOST:PORT/DATABASE.</source>
        <translation>Garde le suivi dans le fichier SQLite FILE au lieu du dossier de données de l’utilisateur, ou l’envoie au serveur de la classe postgresql://USER@HOST:PORT/DATABASE.</translation>
    </message>
    <message>
        <source>Writes every digit recorded for the pupil (--pupil) to the CSV file FILE and ends; no window opens.</source>
        <translation>Écrit chaque chiffre enregistré pour l’élève (--pupil) dans le fichier CSV FILE et s’arrête&#xa0;; aucune fenêtre ne s’ouvre.</translation>
    </message>
    <message>
        <source>Writes one row per problem recorded for the pupil (--pupil), or for the class (--class), to the CSV file FILE and ends; no window opens.</source>
        <translation>Écrit une ligne par calcul enregistré pour l’élève (--pupil), ou pour la classe (--class), dans le fichier CSV FILE et s’arrête&#xa0;; aucune fenêtre ne s’ouvre.</translation>
    </message>
    <message>
        <source>Writes the report of the pupil (--pupil), or of the class (--class), to the PDF file FILE and ends; no window opens.</source>
        <translation>Écrit le bilan de l’élève (--pupil), ou de la classe (--class), dans le fichier PDF FILE et s’arrête&#xa0;; aucune fenêtre ne s’ouvre.</translation>
    </message>
    <message>
        <source>Opens the teacher&apos;s view of the class whose records are on the server ADDRESS (postgresql://USER@HOST:PORT/DATABASE) instead of the tutor.</source>
        <translation>Ouvre, au lieu de l’exerciseur, la vue du professeur sur la classe dont le suivi est sur le serveur ADDRESS (postgresql://USER@HOST:PORT/DATABASE).</translation>
    </message>
    <message>
        <source>Shows the program in the language CODE, such as de, es, fr or en, instead of the system&apos;s language.</source>
        <translation>Affiche le programme dans la langue CODE, par exemple de, es, fr ou en, au lieu de la langue du système.</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licence GPLv3+&#xa0;: GNU GPL version 3 ou ultérieure &lt;https://gnu.org/licenses/gpl.html&gt;.
Ceci est un logiciel libre&#xa0;: vous êtes libre de le modifier et de le redistribuer.
Il n’y a AUCUNE GARANTIE, dans la mesure permise par la loi.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <translation>La graine doit être un nombre entier de 0 à 4294967295, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The lesson must be a number from 1 to %1, not &apos;%2&apos;.</source>
        <translation>La leçon doit être un nombre de 1 à %1, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>A multiplier must be a digit from 0 to 9, not &apos;%1&apos;.</source>
        <translation>Un multiplicateur doit être un chiffre de 0 à 9, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The digits must be a range within 1 to 4, such as 2-4, not &apos;%1&apos;.</source>
        <translation>Les chiffres doivent être un intervalle entre 1 et 4, par exemple 2-4, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The number of problems must be from 1 to %1, not &apos;%2&apos;.</source>
        <translation>Le nombre de calculs doit aller de 1 à %1, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The PDF file must be named, as in --worksheet sheet.pdf.</source>
        <translation>Il faut nommer le fichier PDF, comme dans --worksheet fiche.pdf.</translation>
    </message>
    <message>
        <source>The records file must be named, as in --database records.sqlite.</source>
        <translation>Il faut nommer le fichier de suivi, comme dans --database suivi.sqlite.</translation>
    </message>
    <message>
        <source>The CSV file must be named, as in --export-csv records.csv.</source>
        <translation>Il faut nommer le fichier CSV, comme dans --export-csv suivi.csv.</translation>
    </message>
    <message>
        <source>--export-csv needs the pupil whose records it writes: --pupil NAME.</source>
        <translation>--export-csv a besoin de l’élève dont il écrit le suivi&#xa0;: --pupil NAME.</translation>
    </message>
    <message>
        <source>--export-csv and --worksheet cannot be given together.</source>
        <translation>--export-csv et --worksheet ne peuvent pas être donnés ensemble.</translation>
    </message>
    <message>
        <source>The file must be named, as in --%1 %2.</source>
        <translation>Il faut nommer le fichier, comme dans --%1 %2.</translation>
    </message>
    <message>
        <source>--%1 needs the pupil (--pupil NAME) or the class (--class ADDRESS).</source>
        <translation>--%1 a besoin de l’élève (--pupil NAME) ou de la classe (--class ADDRESS).</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be given together.</source>
        <translation>--%1 et --%2 ne peuvent pas être donnés ensemble.</translation>
    </message>
    <message>
        <source>--class opens the class alone; it cannot be given with --%1.</source>
        <translation>--class ouvre la classe seule&#xa0;; il ne peut pas être donné avec --%1.</translation>
    </message>
    <message>
        <source>The language must be a code such as de or en, not &apos;%1&apos;.</source>
        <translation>La langue doit être un code comme de ou en, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The class NAME of the school whose records are on the class server (--class, or --database with --pupil); a teacher&apos;s new class is made.</source>
        <translation>La classe NOM de l&apos;école dont le suivi est sur le serveur de la classe (--class, ou --database avec --pupil)&#xa0;; une nouvelle classe du professeur est créée.</translation>
    </message>
    <message>
        <source>Makes the school&apos;s records on the server ADDRESS, or brings them up to date (a class&apos;s records among them), as the school&apos;s administrator, and ends.</source>
        <translation>Crée le suivi de l&apos;école sur le serveur ADRESSE, ou le met à jour (celui d&apos;une classe aussi), en tant qu&apos;administrateur de l&apos;école, et s&apos;arrête.</translation>
    </message>
    <message>
        <source>--class-name names a class of the class server given with --class or --database.</source>
        <translation>--class-name nomme une classe du serveur de la classe donné par --class ou --database.</translation>
    </message>
    <message>
        <source>--set-up-school sets up the school alone; it cannot be given with --%1.</source>
        <translation>--set-up-school crée seulement le suivi de l&apos;école&#xa0;; il ne peut pas être donné avec --%1.</translation>
    </message>
    <message>
        <source>Writes everything kept about the pupil (--pupil), one CSV file per table, into the new or empty folder FOLDER and ends; of a class&apos;s pupil with --class and --class-name.</source>
        <translation>Écrit tout ce qui est gardé sur l&apos;élève (--pupil), un fichier CSV par table, dans le dossier FOLDER, nouveau ou vide, et s&apos;arrête&#xa0;; pour un élève d&apos;une classe avec --class et --class-name.</translation>
    </message>
    <message>
        <source>The folder must be named, as in --export-pupil ada-records.</source>
        <translation>Le dossier doit être nommé, comme dans --export-pupil suivi-ada.</translation>
    </message>
    <message>
        <source>--export-pupil needs the pupil whose records it writes: --pupil NAME.</source>
        <translation>--export-pupil a besoin de l&apos;élève dont il écrit le suivi&#xa0;: --pupil NOM.</translation>
    </message>
    <message>
        <source>Adds the pupil NAME to the class (--class with --class-name) and prints the code they sign in with, and ends.</source>
        <translation>Ajoute l’élève NOM à la classe (--class avec --class-name), affiche le code avec lequel il se connecte et se termine.</translation>
    </message>
    <message>
        <source>--add-pupil adds a pupil to a class: --class ADDRESS --class-name NAME.</source>
        <translation>--add-pupil ajoute un élève à une classe&#xa0;: --class ADRESSE --class-name NOM.</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>no file was named</source>
        <translation>aucun fichier n’a été nommé</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>c’est un lien qui ne mène nulle part</translation>
    </message>
    <message>
        <source>it is not an ordinary file, and it is left as it is</source>
        <translation>ce n’est pas un fichier ordinaire, et il reste tel quel</translation>
    </message>
    <message>
        <source>it is a database or a file kept beside one, and it is left as it is</source>
        <translation>c’est une base de données ou un fichier tenu à côté d’une base, et il est laissé tel quel</translation>
    </message>
    <message>
        <source>No printer is set up on this computer. Save as PDF instead.</source>
        <translation>Aucune imprimante n’est installée sur cet ordinateur. Enregistre plutôt en PDF.</translation>
    </message>
</context>
<context>
    <name>maker</name>
    <message>
        <source>Small steps, quick minds: arithmetic that sticks.</source>
        <translation>Petits pas, esprits vifs&#xa0;: du calcul qui reste.</translation>
    </message>
    <message>
        <source>Write to us at hello@example.org</source>
        <translation>Écris-nous à hello@example.org</translation>
    </message>
    <message>
        <source>Version %1 by %2</source>
        <translation>Version %1 par %2</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the pages could not be drawn.</source>
        <translation>Impossible d’écrire %1&#xa0;: les pages n’ont pas pu être dessinées.</translation>
    </message>
    <message>
        <source>Your school has set this on this computer.</source>
        <translation>Ton école a fixé ce choix sur cet ordinateur.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>this language&apos;s name, in itself</comment>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>platform::HelpViewer</name>
    <message>
        <source>Zembrisk Help</source>
        <translation>Aide de Zembrisk</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be opened.</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>It leads outside the help folder.</source>
        <translation>Il mène hors du dossier d’aide.</translation>
    </message>
    <message>
        <source>It should be installed beside the program or in its data folder.</source>
        <translation>Il devrait être installé à côté du programme ou dans son dossier de données.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is larger than %1 KB.</source>
        <translation>Il est plus grand que %1 Ko.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be shown.</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» n’a pas pu être affiché.</translation>
    </message>
    <message>
        <source>Its parts are nested more deeply than this viewer allows.</source>
        <translation>Ses parties sont imbriquées plus profondément que cette fenêtre ne le permet.</translation>
    </message>
    <message>
        <source>Its pictures together are larger than this viewer allows.</source>
        <translation>Ses images sont ensemble plus grandes que cette fenêtre ne le permet.</translation>
    </message>
</context>
<context>
    <name>practice</name>
    <message>
        <source>Lesson %1</source>
        <translation>Leçon %1</translation>
    </message>
    <message>
        <source>Your weak steps</source>
        <translation>Tes étapes à revoir</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, pour %2</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <extracomment>How a due day is written: QDate format, &quot;Friday 18 December&quot;.</extracomment>
        <translation>dddd d MMMM</translation>
    </message>
    <message>
        <source>From your teacher: %1</source>
        <translation>De ton professeur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Zero and one</source>
        <translation>Zéro et un</translation>
    </message>
    <message>
        <source>Two: double each digit</source>
        <translation>Deux&#xa0;: doubler chaque chiffre</translation>
    </message>
    <message>
        <source>Five: odd or even</source>
        <translation>Cinq&#xa0;: pair ou impair</translation>
    </message>
    <message>
        <source>Six: the number and half the neighbor</source>
        <translation>Six&#xa0;: le chiffre et la moitié du voisin</translation>
    </message>
    <message>
        <source>Seven: double it and half the neighbor</source>
        <translation>Sept&#xa0;: doubler et la moitié du voisin</translation>
    </message>
    <message>
        <source>Nine: from ten, then from nine</source>
        <translation>Neuf&#xa0;: de dix, puis de neuf</translation>
    </message>
    <message>
        <source>Eight: from nine and double</source>
        <translation>Huit&#xa0;: de neuf et doubler</translation>
    </message>
    <message>
        <source>Four: from nine and half the neighbor</source>
        <translation>Quatre&#xa0;: de neuf et la moitié du voisin</translation>
    </message>
    <message>
        <source>Three: the longest rule</source>
        <translation>Trois&#xa0;: la règle la plus longue</translation>
    </message>
    <message>
        <source>Zeros inside the number</source>
        <translation>Des zéros au milieu du nombre</translation>
    </message>
    <message>
        <source>Carrying two tens</source>
        <translation>Deux dizaines de retenue</translation>
    </message>
    <message>
        <source>Mixed review</source>
        <translation>Révision mélangée</translation>
    </message>
    <message numerus="yes">
        <source>%Ln problem(s) times %1</source>
        <translation>
            <numerusform>%Ln calcul fois %1</numerusform>
            <numerusform>%Ln calculs fois %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, for the whole class</source>
        <translation>%1, pour toute la classe</translation>
    </message>
    <message>
        <source>%1, for %2</source>
        <translation>%1, pour %2</translation>
    </message>
    <message>
        <source>worked %L1 of %L2</source>
        <translation>%L1 sur %L2 faits</translation>
    </message>
    <message>
        <source>Not quite. Look at the rule again.</source>
        <translation>Pas tout à fait. Relis la règle.</translation>
    </message>
    <message>
        <source>Not quite. Check each step again.</source>
        <translation>Pas tout à fait. Vérifie encore chaque étape.</translation>
    </message>
</context>
<context>
    <name>practice::ExplainWindow</name>
    <message>
        <source>Explain Steps</source>
        <translation>Expliquer les étapes</translation>
    </message>
    <message>
        <source>Explanation of the step</source>
        <translation>Explication de l’étape</translation>
    </message>
</context>
<context>
    <name>practice::LessonsDialog</name>
    <message>
        <source>Lessons</source>
        <translation>Leçons</translation>
    </message>
    <message>
        <source>Your weak steps</source>
        <translation>Tes étapes à revoir</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source> (done, passed)</source>
        <translation> (faite, réussie)</translation>
    </message>
    <message>
        <source> (done)</source>
        <translation> (faite)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <source>Choose a lesson: eight problems, the easy rules first.</source>
        <translation>Choisis une leçon&#xa0;: huit calculs, les règles faciles d’abord.</translation>
    </message>
</context>
<context>
    <name>practice::PracticeSession</name>
    <message>
        <source>Explain Steps - From your teacher, problem %1 of %2</source>
        <translation>Expliquer les étapes - De ton professeur, calcul %1 sur %2</translation>
    </message>
    <message>
        <source>Explain Steps - Your weak steps, problem %1 of %2</source>
        <translation>Expliquer les étapes - Tes étapes à revoir, calcul %1 sur %2</translation>
    </message>
    <message>
        <source>Explain Steps - Lesson %1, problem %2 of %3</source>
        <translation>Expliquer les étapes - Leçon %1, calcul %2 sur %3</translation>
    </message>
    <message>
        <source>Explain Steps</source>
        <translation>Expliquer les étapes</translation>
    </message>
    <message>
        <source>Your teacher&apos;s work is done.</source>
        <translation>Le travail de ton professeur est fait.</translation>
    </message>
    <message>
        <source>Your weak steps are done.</source>
        <translation>Tes étapes à revoir sont faites.</translation>
    </message>
    <message>
        <source>Lesson %1, %2, is done.</source>
        <translation>La leçon %1, %2, est faite.</translation>
    </message>
    <message>
        <source>Wrong digits: %L1.</source>
        <translation>Chiffres faux&#xa0;: %L1.</translation>
    </message>
    <message>
        <source>That was the last lesson: well done!</source>
        <translation>C’était la dernière leçon&#xa0;: bravo&#xa0;!</translation>
    </message>
    <message>
        <source>Passed: well done!</source>
        <translation>Réussie&#xa0;: bravo&#xa0;!</translation>
    </message>
    <message>
        <source>Next: lesson %1, %2.</source>
        <translation>Ensuite&#xa0;: leçon %1, %2.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>&amp;Next Lesson</source>
        <translation>Leçon &amp;suivante</translation>
    </message>
    <message>
        <source>Only digits go here.</source>
        <translation>Ici, on ne met que des chiffres.</translation>
    </message>
    <message>
        <source>%1 x %2 = %3. Well done.</source>
        <translation>%1 x %2 = %3. Bravo.</translation>
    </message>
    <message numerus="yes">
        <source>Right the first time: %L1 of %Ln problem(s).</source>
        <translation>
            <numerusform>Juste du premier coup&#xa0;: %L1 sur %Ln calcul.</numerusform>
            <numerusform>Juste du premier coup&#xa0;: %L1 sur %Ln calculs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show Answer used: %L1 of %Ln problem(s).</source>
        <translation>
            <numerusform>Réponse montrée&#xa0;: %L1 sur %Ln calcul.</numerusform>
            <numerusform>Réponse montrée&#xa0;: %L1 sur %Ln calculs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>To pass, solve %L1 of the %Ln problem(s) with no wrong digit and without Show Answer.</source>
        <translation>
            <numerusform>Pour réussir, fais juste %L1 sur %Ln calcul sans chiffre faux et sans montrer la réponse.</numerusform>
            <numerusform>Pour réussir, fais juste %L1 des %Ln calculs sans chiffre faux et sans montrer la réponse.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your teacher&apos;s work is not done yet.</source>
        <translation>Le travail de ton professeur n’est pas encore fini.</translation>
    </message>
    <message>
        <source>Your weak steps are not done yet.</source>
        <translation>Tes étapes à revoir ne sont pas encore finies.</translation>
    </message>
    <message>
        <source>Lesson %1, %2, is not done yet.</source>
        <translation>La leçon %1, %2, n’est pas encore finie.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln problem(s) skipped.</source>
        <translation>
            <numerusform>%Ln calcul sauté.</numerusform>
            <numerusform>%Ln calculs sautés.</numerusform>
        </translation>
    </message>
    <message>
        <source>To finish, work every problem: type its product.</source>
        <translation>Pour finir, fais chaque calcul&#xa0;: écris son résultat.</translation>
    </message>
</context>
<context>
    <name>practice::ReadAloud</name>
    <message>
        <source>Try again.</source>
        <translation>Essaie encore.</translation>
    </message>
    <message>
        <source>Read Aloud cannot speak: the speech service is not running on this computer.</source>
        <translation>La lecture à voix haute ne peut pas parler&#xa0;: le service vocal ne tourne pas sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Read Aloud cannot speak: the speech service is not installed on this computer.</source>
        <translation>La lecture à voix haute ne peut pas parler&#xa0;: le service vocal n’est pas installé sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>practice::SummaryDialog</name>
    <message>
        <source>Lesson done</source>
        <translation>Leçon faite</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>%L1%</source>
        <extracomment>A whole percentage; write the sign where your language puts it.</extracomment>
        <translation>%L1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 of %L2</source>
        <extracomment>A share of the first digits written: &quot;75% of 8&quot;.</extracomment>
        <translation>%1 sur %L2</translation>
    </message>
</context>
<context>
    <name>progress::AssignDialog</name>
    <message>
        <source>&amp;Due by:</source>
        <translation>À &amp;rendre le&#xa0;:</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Donner du travail</translation>
    </message>
    <message>
        <source>For the whole class.</source>
        <translation>Pour toute la classe.</translation>
    </message>
    <message>
        <source>For: %1.</source>
        <translation>Pour&#xa0;: %1.</translation>
    </message>
    <message>
        <source>A lesson</source>
        <translation>Une leçon</translation>
    </message>
    <message>
        <source>Their weak steps</source>
        <translation>Leurs étapes à revoir</translation>
    </message>
    <message>
        <source>A set of problems</source>
        <translation>Une série de calculs</translation>
    </message>
    <message>
        <source>Times %1</source>
        <translation>Fois %1</translation>
    </message>
    <message>
        <source>Due by</source>
        <translation>À rendre le</translation>
    </message>
    <message>
        <source>&amp;Work:</source>
        <translation>&amp;Travail&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>&amp;Leçon&#xa0;:</translation>
    </message>
    <message>
        <source>Multipliers:</source>
        <translation>Multiplicateurs&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Fewest multiplicand digits:</source>
        <translation>&amp;Moins de chiffres du nombre&#xa0;:</translation>
    </message>
    <message>
        <source>M&amp;ost multiplicand digits:</source>
        <translation>&amp;Plus de chiffres du nombre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Calculs&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>&amp;Donner</translation>
    </message>
</context>
<context>
    <name>progress::ClassServerDialog</name>
    <message>
        <source>Class server</source>
        <translation>Serveur de la classe</translation>
    </message>
    <message>
        <source>&amp;Address of the class server:</source>
        <translation>&amp;Adresse du serveur de la classe&#xa0;:</translation>
    </message>
    <message>
        <source>Address of the class server</source>
        <translation>Adresse du serveur de la classe</translation>
    </message>
    <message>
        <source>The teacher gives the address, such as postgresql://pc1@school-server/class. The password is not typed here: it is kept in the file .pgpass in your home folder. Leave the address empty to keep the records on this computer only.</source>
        <translation>Ton professeur te donne l’adresse, par exemple postgresql://pc1@school-server/class. Le mot de passe ne se tape pas ici&#xa0;: il est gardé dans le fichier .pgpass de ton dossier personnel. Laisse l’adresse vide pour garder le suivi sur cet ordinateur seulement.</translation>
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
        <translation>Suivi de la classe sur %1</translation>
    </message>
    <message>
        <source>&amp;Pupils:</source>
        <translation>É&amp;lèves&#xa0;:</translation>
    </message>
    <message>
        <source>Pupils of the class</source>
        <translation>Élèves de la classe</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Vu la dernière fois</translation>
    </message>
    <message>
        <source>Lessons done</source>
        <translation>Leçons faites</translation>
    </message>
    <message>
        <source>Right first digits</source>
        <translation>Premiers chiffres justes</translation>
    </message>
    <message>
        <source>Slip found most often</source>
        <translation>Étourderie la plus fréquente</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Wrong digits</source>
        <translation>Chiffres faux</translation>
    </message>
    <message>
        <source>Stuck</source>
        <translation>Bloqué</translation>
    </message>
    <message>
        <source>Mastery map of</source>
        <translation>Carte de réussite de</translation>
    </message>
    <message>
        <source>&amp;Mastery map of:</source>
        <translation>&amp;Carte de réussite de&#xa0;:</translation>
    </message>
    <message>
        <source>Assi&amp;gnments:</source>
        <translation>&amp;Travaux donnés&#xa0;:</translation>
    </message>
    <message>
        <source>Assignments and who has done them</source>
        <translation>Travaux donnés et qui les a faits</translation>
    </message>
    <message>
        <source>&amp;Export Class CSV...</source>
        <translation>&amp;Exporter la classe en CSV...</translation>
    </message>
    <message>
        <source>Saves every digit recorded for every pupil of the class, with the computer it came from, in a CSV file</source>
        <translation>Enregistre chaque chiffre noté pour chaque élève de la classe, avec l’ordinateur d’où il vient, dans un fichier CSV</translation>
    </message>
    <message>
        <source>&amp;Assign...</source>
        <translation>&amp;Donner du travail...</translation>
    </message>
    <message>
        <source>Sets work for the pupils chosen in the list, or for the whole class when none is chosen</source>
        <translation>Donne du travail aux élèves choisis dans la liste, ou à toute la classe si aucun n’est choisi</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>Reads the class&apos;s records again</source>
        <translation>Relit le suivi de la classe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Export Problems CSV</source>
        <translation>Exporter les calculs en CSV</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Enregistrer le bilan en PDF</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lecture...</translation>
    </message>
    <message>
        <source>The records cannot be read: %1</source>
        <translation>Le suivi ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The whole class</source>
        <translation>Toute la classe</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>%1 (passed: %2)</source>
        <translation>%1 (réussies&#xa0;: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>working</source>
        <translation>au travail</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>stuck</source>
        <translation>bloqué</translation>
    </message>
    <message>
        <source>Pupils: %L1. Problems: %L2, solved: %L3. Digits right the first time: %L4 of %L5.</source>
        <translation>Élèves&#xa0;: %L1. Calculs&#xa0;: %L2, réussis&#xa0;: %L3. Chiffres justes du premier coup&#xa0;: %L4 sur %L5.</translation>
    </message>
    <message>
        <source>%1: done by nobody yet</source>
        <translation>%1&#xa0;: fait par personne pour l’instant</translation>
    </message>
    <message>
        <source>Read at %1.</source>
        <translation>Lu à %1.</translation>
    </message>
    <message>
        <source>Export Class CSV</source>
        <translation>Exporter la classe en CSV</translation>
    </message>
    <message numerus="yes">
        <source>%1: done by %2 (%L3 of %Ln pupil(s))</source>
        <translation>
            <numerusform>%1&#xa0;: fait par %2 (%L3 sur %Ln élève)</numerusform>
            <numerusform>%1&#xa0;: fait par %2 (%L3 sur %Ln élèves)</numerusform>
        </translation>
    </message>
    <message>
        <source>idle</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>No longer in the class, so no longer chosen: %1.</source>
        <translation>N’est plus dans la classe, donc plus choisi&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The work was not set: %1</source>
        <translation>Le travail n’a pas été donné&#xa0;: %1</translation>
    </message>
    <message>
        <source>The work was not set: the class server cannot be reached.</source>
        <translation>Le travail n’a pas été donné&#xa0;: le serveur de la classe est injoignable.</translation>
    </message>
    <message>
        <source>Class &amp;Name...</source>
        <translation>&amp;Nom de la classe...</translation>
    </message>
    <message>
        <source>Gives the class the name its window and reports carry</source>
        <translation>Donne à la classe le nom que portent sa fenêtre et ses rapports</translation>
    </message>
    <message>
        <source>Class %1 problems.csv</source>
        <translation>Classe %1 calculs.csv</translation>
    </message>
    <message>
        <source>Class %1 report.pdf</source>
        <translation>Classe %1 rapport.pdf</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Classe %1</translation>
    </message>
    <message>
        <source>%1; not done: %2</source>
        <translation>%1&#xa0;; pas fini&#xa0;: %2</translation>
    </message>
    <message>
        <source>Class Name</source>
        <translation>Nom de la classe</translation>
    </message>
    <message>
        <source>&amp;Name of the class, as its window and reports show it:</source>
        <translation>&amp;Nom de la classe, tel que sa fenêtre et ses rapports l’affichent&#xa0;:</translation>
    </message>
    <message>
        <source>The class&apos;s name was not changed: %1</source>
        <translation>Le nom de la classe n’a pas été changé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Class %1 records.csv</source>
        <translation>Classe %1 suivi.csv</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>C&amp;lass:</source>
        <translation>Cla&amp;sse&#xa0;:</translation>
    </message>
    <message>
        <source>Ne&amp;w Class...</source>
        <translation>No&amp;uvelle classe...</translation>
    </message>
    <message>
        <source>Makes a class of the school, yours, and opens it</source>
        <translation>Crée une classe de l’école pour le professeur et l’ouvre</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nouvelle classe</translation>
    </message>
    <message>
        <source>&amp;Name of the new class:</source>
        <translation>&amp;Nom de la nouvelle classe&#xa0;:</translation>
    </message>
    <message>
        <source>Delete Cla&amp;ss...</source>
        <translation>&amp;Supprimer la classe...</translation>
    </message>
    <message>
        <source>Deletes the class with its pupils and all their records, after saying how many go</source>
        <translation>Supprime la classe avec ses élèves et tout leur suivi, après avoir dit combien partent</translation>
    </message>
    <message>
        <source>&amp;Teachers...</source>
        <translation>&amp;Professeurs...</translation>
    </message>
    <message>
        <source>The class&apos;s teachers: yours adds and removes the others</source>
        <translation>Les professeurs de la classe&#xa0;: le sien ajoute et retire les autres</translation>
    </message>
    <message>
        <source>P&amp;upil</source>
        <translation>É&amp;lève</translation>
    </message>
    <message>
        <source>Moves the pupils chosen in the list to another class, or deletes them</source>
        <translation>Déplace les élèves choisis dans la liste vers une autre classe, ou les supprime</translation>
    </message>
    <message>
        <source>&amp;Move to Another Class...</source>
        <translation>&amp;Déplacer vers une autre classe...</translation>
    </message>
    <message>
        <source>&amp;Delete with Their Records...</source>
        <translation>&amp;Supprimer avec leur suivi...</translation>
    </message>
    <message>
        <source>the class server cannot be reached</source>
        <translation>le serveur de la classe est injoignable</translation>
    </message>
    <message>
        <source>Choose the pupils in the list first.</source>
        <translation>Choisis d’abord les élèves dans la liste.</translation>
    </message>
    <message>
        <source>Not deleted: %1</source>
        <translation>Rien n’est supprimé&#xa0;: %1</translation>
    </message>
    <message>
        <source>You have no other class to move pupils to: New Class... makes one.</source>
        <translation>Tu n’as pas d’autre classe où déplacer des élèves&#xa0;: Nouvelle classe... en crée une.</translation>
    </message>
    <message>
        <source>Move to Another Class</source>
        <translation>Déplacer vers une autre classe</translation>
    </message>
    <message>
        <source>Move %1 with their records to the class:</source>
        <translation>Déplacer %1 avec son suivi vers la classe&#xa0;:</translation>
    </message>
    <message>
        <source>Not moved: %1</source>
        <translation>Rien n’est déplacé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Teachers of %1</source>
        <translation>Professeurs de %1</translation>
    </message>
    <message>
        <source>Teachers of the class, its own first</source>
        <translation>Professeurs de la classe, le sien d’abord</translation>
    </message>
    <message>
        <source>T&amp;eachers of the class (its own teacher first):</source>
        <translation>P&amp;rofesseurs de la classe (le sien d’abord)&#xa0;:</translation>
    </message>
    <message>
        <source>Login name of a teacher to add</source>
        <translation>Nom de connexion d’un professeur à ajouter</translation>
    </message>
    <message>
        <source>&amp;Login name:</source>
        <translation>&amp;Nom de connexion&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message numerus="yes">
        <source>Delete %1 from the class with all their records (%Ln problems)? This cannot be undone; the class&apos;s computers drop what they keep of them.</source>
        <translation>
            <numerusform>Supprimer %1 de la classe avec tout son suivi (%Ln calcul)&#xa0;? On ne pourra pas revenir en arrière&#xa0;; les ordinateurs de la classe oublient ce qu’ils en gardent.</numerusform>
            <numerusform>Supprimer %1 de la classe avec tout son suivi (%Ln calculs)&#xa0;? On ne pourra pas revenir en arrière&#xa0;; les ordinateurs de la classe oublient ce qu’ils en gardent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the class %1 with its %Ln pupils and all their records?</source>
        <translation>
            <numerusform>Supprimer la classe %1 avec son %Ln élève et tout son suivi&#xa0;?</numerusform>
            <numerusform>Supprimer la classe %1 avec ses %Ln élèves et tout leur suivi&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln problems go with them. This cannot be undone.</source>
        <translation>
            <numerusform>%Ln calcul part avec eux. On ne pourra pas revenir en arrière.</numerusform>
            <numerusform>%Ln calculs partent avec eux. On ne pourra pas revenir en arrière.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server refused %Ln of the class&apos;s entries; the computers keep them.</source>
        <translation>
            <numerusform>Le serveur a refusé %Ln envoi de la classe&#xa0;; les ordinateurs le gardent.</numerusform>
            <numerusform>Le serveur a refusé %Ln envois de la classe&#xa0;; les ordinateurs les gardent.</numerusform>
        </translation>
    </message>
    <message>
        <source>The class %1 is deleted.</source>
        <translation>La classe %1 est supprimée.</translation>
    </message>
    <message>
        <source>You have no class here now: New Class... makes one.</source>
        <translation>Tu n’as plus de classe ici&#xa0;: Nouvelle classe... en crée une.</translation>
    </message>
    <message>
        <source>&amp;Hand the Class Over...</source>
        <translation>&amp;Confier la classe...</translation>
    </message>
    <message>
        <source>Makes the teacher chosen in the list the class&apos;s own teacher, in your place</source>
        <translation>Fait du professeur choisi dans la liste le professeur de la classe, à ta place</translation>
    </message>
    <message>
        <source>Hand the class %1 to %2? They become its teacher, and you no longer have it.</source>
        <translation>Confier la classe %1 à %2&#xa0;? Il en devient le professeur, et tu ne l’as plus.</translation>
    </message>
    <message>
        <source>The class %1 is %2&apos;s now.</source>
        <translation>La classe %1 est maintenant celle de %2.</translation>
    </message>
    <message>
        <source>The class&apos;s pupils and their sign-in codes: add and rename pupils, new codes, sign-in cards</source>
        <translation>Les élèves de la classe et leurs codes de connexion&#xa0;: ajouter et renommer des élèves, nouveaux codes, cartes de connexion</translation>
    </message>
    <message>
        <source>Save Sign-in Cards</source>
        <translation>Enregistrer les cartes de connexion</translation>
    </message>
    <message>
        <source>Class %1 sign-in cards.pdf</source>
        <translation>Classe %1 cartes de connexion.pdf</translation>
    </message>
    <message>
        <source>Pupils and &amp;Codes...</source>
        <translation>Élèves et co&amp;des...</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln came in offline)</source>
        <translation>
            <numerusform>%1 (%Ln arrivé hors ligne)</numerusform>
            <numerusform>%1 (%Ln arrivés hors ligne)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the pupil&apos;s problems were done while their computer could not reach the class server, and arrived later.</source>
        <translation>
            <numerusform>%n calcul de l’élève a été fait pendant que son ordinateur ne joignait pas le serveur de la classe, et il est arrivé plus tard.</numerusform>
            <numerusform>%n calculs de l’élève ont été faits pendant que son ordinateur ne joignait pas le serveur de la classe, et ils sont arrivés plus tard.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>progress::MasteryMap</name>
    <message>
        <source>Mastery map</source>
        <translation>Carte de réussite</translation>
    </message>
    <message>
        <source>One row for each multiplier, one column for each kind of step: how often the first digit written was right</source>
        <translation>Une ligne par multiplicateur, une colonne par sorte d’étape&#xa0;: combien de fois le premier chiffre écrit était juste</translation>
    </message>
    <message>
        <source>First step</source>
        <translation>Première étape</translation>
    </message>
    <message>
        <source>Middle steps</source>
        <translation>Étapes du milieu</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>Dernière étape</translation>
    </message>
    <message>
        <source>One-digit product</source>
        <translation>Résultat à un chiffre</translation>
    </message>
    <message>
        <source>x %1</source>
        <translation>x %1</translation>
    </message>
    <message>
        <source>first step</source>
        <translation>première étape</translation>
    </message>
    <message>
        <source>middle steps</source>
        <translation>étapes du milieu</translation>
    </message>
    <message>
        <source>last step</source>
        <translation>dernière étape</translation>
    </message>
    <message>
        <source>one-digit product</source>
        <translation>résultat à un chiffre</translation>
    </message>
    <message>
        <source>Times %1, %2: nothing written yet</source>
        <translation>Fois %1, %2&#xa0;: rien d’écrit pour l’instant</translation>
    </message>
    <message>
        <source>Times %1, %2: %3 of %4 right the first time</source>
        <translation>Fois %1, %2&#xa0;: %3 sur %4 justes du premier coup</translation>
    </message>
    <message>
        <source>learned</source>
        <translation>appris</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>pas encore</translation>
    </message>
    <message>
        <source>Times %1, %2: %3, %4 of %5 right the first time</source>
        <translation>Fois %1, %2&#xa0;: %3, %4 sur %5 justes du premier coup</translation>
    </message>
</context>
<context>
    <name>progress::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>&amp;Right the first time, by multiplier and step:</source>
        <translation>&amp;Juste du premier coup, par multiplicateur et par étape&#xa0;:</translation>
    </message>
    <message>
        <source>Chart by</source>
        <translation>Graphique par</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Par jour</translation>
    </message>
    <message>
        <source>By lesson</source>
        <translation>Par leçon</translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation>&amp;Graphique&#xa0;:</translation>
    </message>
    <message>
        <source>Chart of digits right the first time</source>
        <translation>Graphique des chiffres justes du premier coup</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>Saves every digit recorded for this pupil in a CSV file</source>
        <translation>Enregistre chaque chiffre noté pour cet élève dans un fichier CSV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Export Problems CSV</source>
        <translation>Exporter les calculs en CSV</translation>
    </message>
    <message>
        <source>%1 problems.csv</source>
        <translation>calculs de %1.csv</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Enregistrer le bilan en PDF</translation>
    </message>
    <message>
        <source>%1 report.pdf</source>
        <translation>bilan de %1.pdf</translation>
    </message>
    <message>
        <source>Records of %1</source>
        <translation>Suivi de %1</translation>
    </message>
    <message>
        <source>The records cannot be read: %1</source>
        <translation>Le suivi ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Problems: %L1, solved: %L2. Digits right the first time: %L3 of %L4.</source>
        <translation>Calculs&#xa0;: %L1, réussis&#xa0;: %L2. Chiffres justes du premier coup&#xa0;: %L3 sur %L4.</translation>
    </message>
    <message>
        <source>Lesson %1</source>
        <translation>Leçon %1</translation>
    </message>
    <message>
        <source>Right the first time (%)</source>
        <translation>Juste du premier coup (%)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>%.0f%</source>
        <extracomment>The labels of the chart&apos;s percent axis: %.0f is the number; write the sign where your language puts it.</extracomment>
        <translation>%.0f&#xa0;%</translation>
    </message>
    <message>
        <source>Digits right the first time, by day</source>
        <translation>Chiffres justes du premier coup, par jour</translation>
    </message>
    <message>
        <source>Digits right the first time, by lesson</source>
        <translation>Chiffres justes du premier coup, par leçon</translation>
    </message>
    <message>
        <source>Nothing recorded yet.</source>
        <translation>Rien d’enregistré pour l’instant.</translation>
    </message>
    <message>
        <source>No slip found so far.</source>
        <translation>Aucune étourderie trouvée pour l’instant.</translation>
    </message>
    <message>
        <source>Slips found most often:</source>
        <translation>Étourderies les plus fréquentes&#xa0;:</translation>
    </message>
    <message>
        <source>No lesson done yet.</source>
        <translation>Aucune leçon faite pour l’instant.</translation>
    </message>
    <message>
        <source>Lessons done: %1.</source>
        <translation>Leçons faites&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Passed: %1.</source>
        <translation>Réussies&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Every lesson is passed.</source>
        <translation>Toutes les leçons sont réussies.</translation>
    </message>
    <message>
        <source>Next: lesson %1, %2.</source>
        <translation>Ensuite&#xa0;: leçon %1, %2.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>%1 records.csv</source>
        <translation>suivi de %1.csv</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln time(s))</source>
        <translation>
            <numerusform>%1 (%Ln fois)</numerusform>
            <numerusform>%1 (%Ln fois)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of this pupil&apos;s records were refused by the class server; they are kept on this computer.</source>
        <translation>
            <numerusform>%n enregistrement de cet élève a été refusé par le serveur de la classe&#xa0;; il est gardé sur cet ordinateur.</numerusform>
            <numerusform>%n enregistrements de cet élève ont été refusés par le serveur de la classe&#xa0;; ils sont gardés sur cet ordinateur.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>progress::PupilDialog</name>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>&amp;Pupils:</source>
        <translation>É&amp;lèves&#xa0;:</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Name of a new pupil, or the new name</source>
        <translation>Nom d’un nouvel élève, ou le nouveau nom</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Adds a pupil with the name typed and chooses them</source>
        <translation>Ajoute un élève avec le nom tapé et le choisit</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>Gives the pupil chosen in the list the name typed</source>
        <translation>Donne le nom tapé à l’élève choisi dans la liste</translation>
    </message>
    <message>
        <source>The records are kept on this computer.</source>
        <translation>Le suivi est gardé sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The records are sent to the class server %1.</source>
        <translation>Le suivi est envoyé au serveur de la classe %1.</translation>
    </message>
    <message>
        <source>Class &amp;server...</source>
        <translation>&amp;Serveur de la classe...</translation>
    </message>
    <message>
        <source>Sends the records to the class&apos;s server, or keeps them here</source>
        <translation>Envoie le suivi au serveur de la classe, ou le garde ici</translation>
    </message>
    <message>
        <source>Pupils whose records go to a class server cannot be renamed here.</source>
        <translation>Les élèves dont le suivi va à un serveur de la classe ne peuvent pas être renommés ici.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>No Pupil</source>
        <translation>Aucun élève</translation>
    </message>
    <message>
        <source>Stops recording: no pupil is chosen</source>
        <translation>Arrête l’enregistrement&#xa0;: aucun élève n’est choisi</translation>
    </message>
    <message>
        <source>%1 is in the list.</source>
        <translation>%1 est dans la liste.</translation>
    </message>
    <message>
        <source>%1 is now called %2.</source>
        <translation>%1 s’appelle maintenant %2.</translation>
    </message>
    <message>
        <source>The pupils cannot be read: %1</source>
        <translation>Les élèves ne peuvent pas être lus&#xa0;: %1</translation>
    </message>
    <message>
        <source>C&amp;lass:</source>
        <translation>Class&amp;e&#xa0;:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>(choose the class)</source>
        <translation>(choisis la classe)</translation>
    </message>
</context>
<context>
    <name>progress::PupilsDialog</name>
    <message>
        <source>Pupils of %1</source>
        <translation>Élèves de %1</translation>
    </message>
    <message>
        <source>Pupils of the class and their sign-in codes</source>
        <translation>Élèves de la classe et leurs codes de connexion</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>&amp;Pupils (a code shows here once, when it is made):</source>
        <translation>É&amp;lèves (un code s’affiche ici une fois, quand il est créé)&#xa0;:</translation>
    </message>
    <message>
        <source>Name of a pupil to add</source>
        <translation>Nom d’un élève à ajouter</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Adds the pupil named, with a new code</source>
        <translation>Ajoute l’élève nommé, avec un nouveau code</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Renommer...</translation>
    </message>
    <message>
        <source>Gives the pupil chosen another name</source>
        <translation>Donne un autre nom à l’élève choisi</translation>
    </message>
    <message>
        <source>New &amp;Code</source>
        <translation>Nouveau &amp;code</translation>
    </message>
    <message>
        <source>Makes a new code for each pupil chosen; their old code stops working</source>
        <translation>Crée un nouveau code pour chaque élève choisi&#xa0;; l’ancien ne marche plus</translation>
    </message>
    <message>
        <source>&amp;Let Sign In</source>
        <translation>&amp;Laisser se connecter</translation>
    </message>
    <message>
        <source>Lets the pupils chosen sign in again at once after wrong codes, with their code</source>
        <translation>Laisse les élèves choisis se reconnecter tout de suite après des codes faux, avec leur code</translation>
    </message>
    <message>
        <source>&amp;End Sign-ins</source>
        <translation>&amp;Terminer les connexions</translation>
    </message>
    <message>
        <source>Ends every sign-in of the pupils chosen; work not yet sent from them is kept aside</source>
        <translation>Termine chaque connexion des élèves choisis&#xa0;; le travail pas encore envoyé est mis de côté</translation>
    </message>
    <message>
        <source>&amp;Sign-in Cards...</source>
        <translation>Cartes de co&amp;nnexion...</translation>
    </message>
    <message>
        <source>Makes new codes for the pupils chosen, or the whole class, and saves a page of cards with each name and code as a PDF file</source>
        <translation>Crée de nouveaux codes pour les élèves choisis, ou toute la classe, et enregistre une page de cartes avec chaque nom et code en fichier PDF</translation>
    </message>
    <message>
        <source>given</source>
        <translation>donné</translation>
    </message>
    <message>
        <source>no code yet</source>
        <translation>pas encore de code</translation>
    </message>
    <message>
        <source>locked after wrong codes until %1</source>
        <translation>bloqué après des codes faux jusqu’à %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sign-in(s) may still send work</source>
        <translation>
            <numerusform>%Ln connexion peut encore envoyer du travail</numerusform>
            <numerusform>%Ln connexions peuvent encore envoyer du travail</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose one pupil in the list first.</source>
        <translation>Choisis d’abord un élève dans la liste.</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Renommer %1</translation>
    </message>
    <message>
        <source>&amp;New name for %1:</source>
        <translation>&amp;Nouveau nom pour %1&#xa0;:</translation>
    </message>
    <message>
        <source>Choose the pupils in the list first.</source>
        <translation>Choisis d’abord les élèves dans la liste.</translation>
    </message>
    <message numerus="yes">
        <source>Make new codes for %Ln pupil(s) and save their cards? Their old codes stop working, and each sign-in of theirs ends.</source>
        <translation>
            <numerusform>Créer un nouveau code pour %Ln élève et enregistrer sa carte&#xa0;? L’ancien code ne marche plus, et chacune de ses connexions se termine.</numerusform>
            <numerusform>Créer de nouveaux codes pour %Ln élèves et enregistrer leurs cartes&#xa0;? Les anciens codes ne marchent plus, et chacune de leurs connexions se termine.</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a new code for %1? The old one stops working, and each sign-in of theirs ends.</source>
        <translation>Créer un nouveau code pour %1&#xa0;? L’ancien ne marche plus, et chaque connexion se termine.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sign-in(s) ended.</source>
        <translation>
            <numerusform>%Ln connexion terminée.</numerusform>
            <numerusform>%Ln connexions terminées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign-in cards of %1</source>
        <translation>Cartes de connexion de %1</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Classe %1</translation>
    </message>
    <message>
        <source>Choose your name, then type your code.</source>
        <translation>Choisis ton nom, puis tape ton code.</translation>
    </message>
</context>
<context>
    <name>progress::ScrollingWindow</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Pro&amp;blems CSV...</source>
        <translation>Exporter les cal&amp;culs en CSV...</translation>
    </message>
    <message>
        <source>Saves one line for every problem recorded in a CSV file</source>
        <translation>Enregistre une ligne pour chaque calcul noté dans un fichier CSV</translation>
    </message>
    <message>
        <source>Pr&amp;int Report...</source>
        <translation>&amp;Imprimer le bilan...</translation>
    </message>
    <message>
        <source>Prints a report of the records shown here</source>
        <translation>Imprime un bilan du suivi affiché ici</translation>
    </message>
    <message>
        <source>Save Report as P&amp;DF...</source>
        <translation>Enregistrer le bilan en P&amp;DF...</translation>
    </message>
    <message>
        <source>Saves a report of the records shown here as a PDF file</source>
        <translation>Enregistre un bilan du suivi affiché ici dans un fichier PDF</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lecture...</translation>
    </message>
    <message>
        <source>Saved in %1.</source>
        <translation>Enregistré dans %1.</translation>
    </message>
</context>
<context>
    <name>progress::SignInDialog</name>
    <message numerus="yes">
        <source>Too many wrong codes. Wait %n minute(s) and try again, or ask your teacher.</source>
        <translation>
            <numerusform>Trop de codes faux. Attends %n minute et réessaie, ou demande à ton enseignant.</numerusform>
            <numerusform>Trop de codes faux. Attends %n minutes et réessaie, ou demande à ton enseignant.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Your code</source>
        <translation>Ton code</translation>
    </message>
    <message>
        <source>The six digits your teacher gave you</source>
        <translation>Les six chiffres que ton enseignant t’a donnés</translation>
    </message>
    <message>
        <source>Type your &amp;code:</source>
        <translation>Tape ton &amp;code&#xa0;:</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>Effacer le dernier chiffre</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>Se &amp;connecter</translation>
    </message>
    <message>
        <source>Your code has six digits.</source>
        <translation>Ton code a six chiffres.</translation>
    </message>
    <message>
        <source>Checking your code...</source>
        <translation>Vérification de ton code...</translation>
    </message>
    <message>
        <source>That code is not right. Try again, or ask your teacher.</source>
        <translation>Ce code n’est pas le bon. Réessaie, ou demande à ton enseignant.</translation>
    </message>
    <message>
        <source>You have no code yet. Ask your teacher for one.</source>
        <translation>Tu n’as pas encore de code. Demandes-en un à ton enseignant.</translation>
    </message>
    <message>
        <source>Your teacher has not put you in this class yet. Ask your teacher.</source>
        <translation>Ton enseignant ne t’a pas encore mis dans cette classe. Demande-lui.</translation>
    </message>
    <message numerus="yes">
        <source>The class server cannot be reached, and you have not signed in on this computer in the last %n hour(s). Ask your teacher.</source>
        <translation>
            <numerusform>Le serveur de la classe est injoignable, et tu ne t’es pas connecté sur cet ordinateur depuis %n heure. Demande à ton enseignant.</numerusform>
            <numerusform>Le serveur de la classe est injoignable, et tu ne t’es pas connecté sur cet ordinateur depuis %n heures. Demande à ton enseignant.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>The assignment could not be set in %1 (%2).</source>
        <translation>Le travail n’a pas pu être donné dans %1 (%2).</translation>
    </message>
    <message>
        <source>A finished assignment could not be recorded in %1 (%2).</source>
        <translation>Un travail terminé n’a pas pu être enregistré dans %1 (%2).</translation>
    </message>
    <message>
        <source>its queue for the class server was written by a newer version of this program (queue version %1; this version knows up to %2)</source>
        <translation>sa file d’attente pour le serveur de la classe a été écrite par une version plus récente de ce programme (version de la file %1&#xa0;; cette version connaît jusqu’à %2)</translation>
    </message>
    <message>
        <source>The class server %1 cannot be reached (%2).</source>
        <translation>Le serveur de la classe %1 ne peut pas être joint (%2).</translation>
    </message>
    <message>
        <source>The class server %1 cannot be used (%2).</source>
        <translation>Le serveur de la classe %1 ne peut pas être utilisé (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2).</source>
        <translation>%1 ne peut pas être utilisé (%2).</translation>
    </message>
    <message>
        <source>%1 is the records file itself; choose another file for the export.</source>
        <translation>%1 est le fichier de suivi lui-même&#xa0;; choisis un autre fichier pour l’export.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2).</source>
        <translation>%1 ne peut pas être écrit (%2).</translation>
    </message>
    <message>
        <source>There is no pupil called %1 in %2.</source>
        <translation>Il n’y a pas d’élève appelé %1 dans %2.</translation>
    </message>
    <message>
        <source>The records in %1 cannot be read (%2).</source>
        <translation>Le suivi dans %1 ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>The records module (%1) is not installed.</source>
        <translation>Le module de suivi (%1) n’est pas installé.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name cannot be empty.</source>
        <translation>Le nom d’un élève ne peut pas être vide.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name can have at most %1 characters.</source>
        <translation>Le nom d’un élève peut avoir au plus %1 caractères.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name cannot hold control characters.</source>
        <translation>Le nom d’un élève ne peut pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <source>A pupil&apos;s name cannot begin with = + - or @.</source>
        <translation>Le nom d’un élève ne peut pas commencer par = + - ou @.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 n’est pas un fichier.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>%1 ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>%1 is not a records file of this program.</source>
        <translation>%1 n’est pas un fichier de suivi de ce programme.</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be read (%2).</source>
        <translation>%1 est abîmé et ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be read.</source>
        <translation>%1 est abîmé et ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed.</source>
        <translation>Le pilote SQLite de Qt n’est pas installé.</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2).</source>
        <translation>%1 ne peut pas être ouvert (%2).</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close it and try again.</source>
        <translation>%1 est utilisé par un autre programme. Ferme-le et réessaie.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>%1 is not a class server address such as postgresql://USER@HOST:5432/DATABASE.</source>
        <translation>%1 n’est pas une adresse de serveur de la classe comme postgresql://UTILISATEUR@SERVEUR:5432/BASE.</translation>
    </message>
    <message>
        <source>A class server address may not hold the password: put it in ~/.pgpass or PGPASSWORD.</source>
        <translation>L’adresse d’un serveur de la classe ne doit pas contenir le mot de passe&#xa0;: mets-le dans ~/.pgpass ou PGPASSWORD.</translation>
    </message>
    <message>
        <source>%1 must name the user, the server and the database: postgresql://USER@HOST:5432/DATABASE.</source>
        <translation>%1 doit nommer l’utilisateur, le serveur et la base&#xa0;: postgresql://UTILISATEUR@SERVEUR:5432/BASE.</translation>
    </message>
    <message>
        <source>The class server setting %1 is not one this program passes on (it knows %2).</source>
        <translation>Ce programme ne transmet pas le réglage %1 du serveur de la classe (il connaît %2).</translation>
    </message>
    <message>
        <source>The pupil %1 could not be added (%2).</source>
        <translation>L’élève %1 n’a pas pu être ajouté (%2).</translation>
    </message>
    <message>
        <source>Pupils whose records go to a class server cannot be renamed here.</source>
        <translation>Les élèves dont le suivi va à un serveur de la classe ne peuvent pas être renommés ici.</translation>
    </message>
    <message>
        <source>There is already a pupil called %1.</source>
        <translation>Il y a déjà un élève appelé %1.</translation>
    </message>
    <message>
        <source>The pupil %1 could not be renamed (%2).</source>
        <translation>L’élève %1 n’a pas pu être renommé (%2).</translation>
    </message>
    <message>
        <source>A problem could not be recorded in %1 (%2).</source>
        <translation>Un calcul n’a pas pu être enregistré dans %1 (%2).</translation>
    </message>
    <message>
        <source>A problem could not be recorded in %1: there is no pupil called %2.</source>
        <translation>Un calcul n’a pas pu être enregistré dans %1&#xa0;: il n’y a pas d’élève appelé %2.</translation>
    </message>
    <message>
        <source>A lesson could not be recorded in %1 (%2).</source>
        <translation>Une leçon n’a pas pu être enregistrée dans %1 (%2).</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of this program (records version %2; this version knows up to %3).</source>
        <translation>%1 a été écrit par une version plus récente de ce programme (version du suivi %2&#xa0;; cette version connaît jusqu’à %3).</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed, so the class server cannot be reached: install the package libqt6sql6-psql.</source>
        <translation>Le pilote PostgreSQL de Qt n’est pas installé, donc le serveur de la classe ne peut pas être joint&#xa0;: installe le paquet libqt6sql6-psql.</translation>
    </message>
    <message>
        <source>%1 is in use on %2 since %3. Close the tutor there and try again.</source>
        <translation>%1 est utilisé sur %2 depuis %3. Ferme le programme là-bas et réessaie.</translation>
    </message>
    <message>
        <source>No pupil is chosen: %1</source>
        <translation>Aucun élève n’est choisi&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>The class server refused %n entries; they are kept on this computer (%1).</source>
        <translation>
            <numerusform>Le serveur de la classe a refusé %n envoi&#xa0;; il est gardé sur cet ordinateur (%1).</numerusform>
            <numerusform>Le serveur de la classe a refusé %n envois&#xa0;; ils sont gardés sur cet ordinateur (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Work on an assignment could not be recorded in %1 (%2).</source>
        <translation>Le travail donné n’a pas pu être enregistré dans %1 (%2).</translation>
    </message>
    <message>
        <source>A class&apos;s name is 1 to %1 characters, without invisible characters, and does not begin with = + - or @.</source>
        <translation>Le nom d’une classe a de 1 à %1 caractères, sans caractère invisible, et ne commence pas par = + - ou @.</translation>
    </message>
    <message>
        <source>The class&apos;s name could not be kept in %1 (%2).</source>
        <translation>Le nom de la classe n’a pas pu être gardé dans %1 (%2).</translation>
    </message>
    <message>
        <source>These records have no class to name.</source>
        <translation>Ce suivi n’appartient à aucune classe à nommer.</translation>
    </message>
    <message>
        <source>The records of %1 cannot be read (%2). Practice goes on without them: the lessons as if from the start, and no work from the teacher.</source>
        <translation>Le suivi de %1 ne peut pas être lu (%2). L’entraînement continue sans lui&#xa0;: les leçons comme depuis le début, et sans travail donné par le professeur.</translation>
    </message>
    <message>
        <source>The school has a class called %1 already.</source>
        <translation>L&apos;école a déjà une classe nommée %1.</translation>
    </message>
    <message>
        <source>The school&apos;s records at %1 cannot be set up: %2</source>
        <translation>Le suivi de l&apos;école sur %1 ne peut pas être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>the roles %1 are missing; the administrator makes them first (NOLOGIN).</source>
        <translation>les rôles %1 manquent&#xa0;; l&apos;administrateur les crée d&apos;abord (NOLOGIN).</translation>
    </message>
    <message>
        <source>%1 is a teacher; the school&apos;s administrator sets up its records.</source>
        <translation>%1 est un professeur&#xa0;; c&apos;est l&apos;administrateur de l&apos;école qui crée son suivi.</translation>
    </message>
    <message>
        <source>%1 may not act as zembrisk_owner.</source>
        <translation>%1 ne peut pas agir en tant que zembrisk_owner.</translation>
    </message>
    <message>
        <source>The school&apos;s records are set up at %1 (records version %2). Each teacher opens a class with: zembrisk --class ADDRESS --class-name NAME.</source>
        <translation>Le suivi de l&apos;école est créé sur %1 (version %2). Chaque professeur ouvre une classe avec&#xa0;: zembrisk --class ADRESSE --class-name NOM.</translation>
    </message>
    <message>
        <source>The class&apos;s records at %1 are now a school&apos;s (records version %2): the class %3 keeps its %4 pupils and %5 problems, and %6 is its teacher.</source>
        <translation>Le suivi de la classe sur %1 est maintenant celui d&apos;une école (version %2)&#xa0;: la classe %3 garde ses %4 élèves et ses %5 problèmes, et %6 en est le professeur.</translation>
    </message>
    <message>
        <source>The school&apos;s records at %1 are brought up from version %2 to %3.</source>
        <translation>Le suivi de l&apos;école sur %1 est passé de la version %2 à la version %3.</translation>
    </message>
    <message>
        <source>The school&apos;s records at %1 are up to date (records version %2); the teachers&apos; and computers&apos; rights are granted again.</source>
        <translation>Le suivi de l&apos;école sur %1 est à jour (version %2)&#xa0;; les droits des professeurs et des ordinateurs sont accordés de nouveau.</translation>
    </message>
    <message>
        <source>The records on the class server %1 are not set up for this version yet: the school&apos;s administrator sets them up (zembrisk --set-up-school).</source>
        <translation>Le suivi sur le serveur de la classe %1 n&apos;est pas encore prêt pour cette version&#xa0;: l&apos;administrateur de l&apos;école le prépare (zembrisk --set-up-school).</translation>
    </message>
    <message>
        <source>zembrisk_owner may not create in the database&apos;s schema (make the database with OWNER zembrisk_owner): %1</source>
        <translation>zembrisk_owner ne peut rien créer dans le schéma de la base (créer la base avec OWNER zembrisk_owner)&#xa0;: %1</translation>
    </message>
    <message>
        <source>These records cannot be exported by table.</source>
        <translation>Ce suivi ne peut pas être exporté table par table.</translation>
    </message>
    <message>
        <source>%1 is not an empty folder: the pupil&apos;s records are written into a new or empty one.</source>
        <translation>%1 n&apos;est pas un dossier vide&#xa0;: le suivi de l&apos;élève s&apos;écrit dans un dossier nouveau ou vide.</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>These records are not a school&apos;s classes.</source>
        <translation>Ce suivi n’est pas celui des classes d’une école.</translation>
    </message>
    <message>
        <source>Only the class&apos;s own teacher may do that.</source>
        <translation>Seul le professeur de la classe peut le faire.</translation>
    </message>
    <message>
        <source>The class has no pupil called %1.</source>
        <translation>La classe n’a pas d’élève nommé %1.</translation>
    </message>
    <message>
        <source>%1 is not one of your classes.</source>
        <translation>%1 n’est pas une de tes classes.</translation>
    </message>
    <message>
        <source>The class %1 has a pupil called %2 already.</source>
        <translation>La classe %1 a déjà un élève nommé %2.</translation>
    </message>
    <message>
        <source>%1 is not a teacher of this school.</source>
        <translation>%1 n’est pas professeur de cette école.</translation>
    </message>
    <message>
        <source>%1 cannot be taken off the class (only its own teacher may, and never themselves).</source>
        <translation>%1 ne peut pas être retiré de la classe (seul son professeur le peut, et jamais pour lui-même).</translation>
    </message>
    <message>
        <source>the teacher took %1 out of the class</source>
        <translation>le professeur a retiré %1 de la classe</translation>
    </message>
    <message>
        <source>the school deleted the class %1</source>
        <translation>l’école a supprimé la classe %1</translation>
    </message>
    <message>
        <source>The school deleted the class %1: this computer keeps its entries for it.</source>
        <translation>L’école a supprimé la classe %1&#xa0;: cet ordinateur garde ce qu’il avait pour elle.</translation>
    </message>
    <message>
        <source>the teacher ended the sign-in it was done in</source>
        <translation>l’enseignant a terminé la connexion pendant laquelle il a été fait</translation>
    </message>
    <message>
        <source>the sign-in it was done in is too old to send</source>
        <translation>la connexion pendant laquelle il a été fait est trop ancienne pour l’envoyer</translation>
    </message>
    <message>
        <source>it was done before pupils signed in on this computer</source>
        <translation>il a été fait avant que les élèves se connectent sur cet ordinateur</translation>
    </message>
    <message>
        <source>the class server does not know the sign-in it was done in</source>
        <translation>le serveur de la classe ne connaît pas la connexion pendant laquelle il a été fait</translation>
    </message>
    <message>
        <source>Only a teacher of the class may do that.</source>
        <translation>Seul un enseignant de la classe peut faire cela.</translation>
    </message>
    <message>
        <source>The class server&apos;s records are older than this program: the school&apos;s administrator brings them up to date (--set-up-school).</source>
        <translation>Les enregistrements du serveur de la classe sont plus anciens que ce programme&#xa0;: l’administrateur de l’école les met à jour (--set-up-school).</translation>
    </message>
    <message>
        <source>The class has a pupil called %1 already.</source>
        <translation>La classe a déjà un élève appelé %1.</translation>
    </message>
    <message>
        <source>the pupil&apos;s records could not be sealed</source>
        <translation>le suivi de l’élève n’a pas pu être scellé</translation>
    </message>
</context>
<context>
    <name>records::RecordsSession</name>
    <message>
        <source>Records cannot be kept: %1

The tutor goes on without keeping records.</source>
        <translation>Le suivi ne peut pas être gardé&#xa0;: %1

Tu peux continuer à calculer, mais sans suivi.</translation>
    </message>
    <message>
        <source>Your work is saved on this computer and will be sent later.</source>
        <translation>Ton travail est gardé sur cet ordinateur et sera envoyé plus tard.</translation>
    </message>
    <message>
        <source>The class cannot be shown: %1</source>
        <translation>La classe ne peut pas être affichée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your teacher has set you new work: %1.</source>
        <translation>Ton professeur t’a donné du nouveau travail&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Just write zero!</source>
        <translation>Écris simplement zéro&#xa0;!</translation>
    </message>
    <message>
        <source>Just write down the number %1!</source>
        <translation>Écris simplement le chiffre %1&#xa0;!</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just write down any Carried Tens.</source>
        <translation>Tu as dépassé le dernier chiffre. Écris seulement la retenue.</translation>
    </message>
    <message>
        <source>Add %1 to itself. Write down the result.</source>
        <translation>Ajoute %1 à lui-même. Écris le résultat.</translation>
    </message>
    <message>
        <source>Add %1 to itself. Carry Tens. Write down the result.</source>
        <translation>Ajoute %1 à lui-même. Ajoute la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say HALF the last number and subtract TWO. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Tu as dépassé le dernier chiffre. Prends la MOITIÉ du dernier chiffre et enlève DEUX. Oublie le reste. Ajoute la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Double the resulting number. Write down the result.</source>
        <translation>Calcule DIX moins %1. Double le résultat. Écris le résultat.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Ten. Double the resulting number. Since the original number %1 is odd, add FIVE. Write down the result.</source>
        <translation>Calcule d’abord DIX moins %1. Double le résultat. Comme le chiffre %1 est impair, ajoute CINQ. Écris le résultat.</translation>
    </message>
    <message>
        <source>Subtract %1 from Nine. Double the result. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Calcule NEUF moins %1. Double le résultat. Ajoute la moitié du voisin. Oublie le reste. Ajoute la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Nine. Double the result. Since %1 is an odd number, add FIVE. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Calcule d’abord NEUF moins %1. Double le résultat. Comme %1 est impair, ajoute CINQ. Ajoute la moitié du voisin. Oublie le reste. Ajoute la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number and subtract one. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Tu as dépassé le dernier chiffre. Prends la moitié du dernier chiffre et enlève UN. Oublie le reste. Ajoute la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Subtract %1 from Ten. Write down the result.</source>
        <translation>Calcule DIX moins %1. Écris le résultat.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Ten. Since %1 is an odd number, add Five. Write down the result.</source>
        <translation>Calcule d’abord DIX moins %1. Comme %1 est impair, ajoute CINQ. Écris le résultat.</translation>
    </message>
    <message>
        <source>Subtract %1 from Nine, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Calcule NEUF moins %1, puis ajoute la moitié du voisin. Oublie le reste. Ajoute la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Nine. Since %1 is an odd number, add Five, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Calcule d’abord NEUF moins %1. Comme %1 est impair, ajoute CINQ, puis la moitié du voisin. Oublie le reste. Ajoute la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number. Drop any fraction. Write down the result.</source>
        <translation>Tu as dépassé le dernier chiffre. Prends seulement la moitié du dernier chiffre. Oublie le reste. Écris le résultat.</translation>
    </message>
    <message>
        <source>Since %1 is an even number, write down Zero.</source>
        <translation>Comme %1 est pair, écris ZÉRO.</translation>
    </message>
    <message>
        <source>Since %1 is an odd number, write down Five.</source>
        <translation>Comme %1 est impair, écris CINQ.</translation>
    </message>
    <message>
        <source>Since %1 is an even number, say Zero, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.</source>
        <translation>Comme %1 est pair, dis ZÉRO, puis ajoute la moitié du voisin. Oublie le reste. Écris le résultat.</translation>
    </message>
    <message>
        <source>Since %1 is an odd number, say Five, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.</source>
        <translation>Comme %1 est impair, dis CINQ, puis ajoute la moitié du voisin. Oublie le reste. Écris le résultat.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say HALF the last number. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Tu as dépassé le dernier chiffre. Prends seulement la MOITIÉ du dernier chiffre. Oublie le reste. Ajoute la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Say the number. Write down the result.</source>
        <translation>Dis le chiffre. Écris le résultat.</translation>
    </message>
    <message>
        <source>Say the number. Since %1 is an odd number, add FIVE. Write down the result.</source>
        <translation>Dis le chiffre. Comme %1 est impair, ajoute CINQ. Écris le résultat.</translation>
    </message>
    <message>
        <source>Say the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Dis le chiffre. Ajoute la moitié du voisin. Oublie le reste. Ajoute la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Say the number. Since %1 is an odd number, add FIVE, then add HALF the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Dis le chiffre. Comme %1 est impair, ajoute CINQ, puis la MOITIÉ du voisin. Oublie le reste. Ajoute la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Tu as dépassé le dernier chiffre. Prends seulement la moitié du dernier chiffre. Oublie le reste. Ajoute la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Double the number. Write down the result.</source>
        <translation>Double le chiffre. Écris le résultat.</translation>
    </message>
    <message>
        <source>Double the number. Since %1 is an odd number, add Five. Write down the result.</source>
        <translation>Double le chiffre. Comme %1 est impair, ajoute CINQ. Écris le résultat.</translation>
    </message>
    <message>
        <source>Double the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Double le chiffre. Ajoute la moitié du voisin. Oublie le reste. Ajoute la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Double the number. Since %1 is an odd number, add Five. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Double le chiffre. Comme %1 est impair, ajoute CINQ. Ajoute la moitié du voisin. Oublie le reste. Ajoute la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just reduce the last number by TWO. Carry Tens. Write down the result.</source>
        <translation>Tu as dépassé le dernier chiffre. Enlève DEUX au dernier chiffre. Ajoute la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Double the result. Write down the result.</source>
        <translation>Calcule DIX moins %1. Double le résultat. Écris le résultat.</translation>
    </message>
    <message>
        <source>Subtract %1 from NINE. Double the result. Add the preceding number of the multiplicand. Carry Tens. Write down the result.</source>
        <translation>Calcule NEUF moins %1. Double le résultat. Ajoute le voisin. Ajoute la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Say the last number. Reduce it by ONE. Carry Tens. Write down the result.</source>
        <translation>Tu as dépassé le dernier chiffre. Dis le dernier chiffre. Enlève UN. Ajoute la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Write down the result.</source>
        <translation>Calcule DIX moins %1. Écris le résultat.</translation>
    </message>
    <message>
        <source>Subtract %1 from NINE. Add the preceding number of the multiplicand. Carry Tens. Write down the result.</source>
        <translation>Calcule NEUF moins %1. Ajoute le voisin. Ajoute la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier valable</translation>
    </message>
    <message>
        <source>Rule for Zero:</source>
        <translation>Règle du zéro&#xa0;:</translation>
    </message>
    <message>
        <source>Zero times any number is Zero!</source>
        <translation>ZÉRO fois n’importe quel nombre, ça fait ZÉRO&#xa0;!</translation>
    </message>
    <message>
        <source>Rule for One:</source>
        <translation>Règle du un&#xa0;:</translation>
    </message>
    <message>
        <source>Simply copy down the number unchanged!</source>
        <translation>Recopie simplement le nombre tel quel&#xa0;!</translation>
    </message>
    <message>
        <source>Rule for Two:</source>
        <translation>Règle du deux&#xa0;:</translation>
    </message>
    <message>
        <source>Add each digit of the multiplicand to itself. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Ajoute chaque chiffre du nombre à lui-même. Ajoute la «&#xa0;retenue&#xa0;». Écris le résultat.</translation>
    </message>
    <message>
        <source>Rule for Three:</source>
        <translation>Règle du trois&#xa0;:</translation>
    </message>
    <message>
        <source>First step:</source>
        <translation>Première étape&#xa0;:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Double the result. If the original number is Odd, add FIVE. Write down the result.</source>
        <translation>Calcule DIX moins le premier chiffre du nombre (tout à droite). Double le résultat. Si le chiffre est impair, ajoute CINQ. Écris le résultat.</translation>
    </message>
    <message>
        <source>Middle steps:</source>
        <translation>Étapes du milieu&#xa0;:</translation>
    </message>
    <message>
        <source>Subtract each middle number from NINE. Double the result. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Do this to the last number of the multiplicand.</source>
        <translation>Calcule NEUF moins chaque chiffre du milieu. Double le résultat. Ajoute la MOITIÉ du voisin sans le reste. Si le chiffre est impair, ajoute CINQ. Fais-le jusqu’au dernier chiffre du nombre.</translation>
    </message>
    <message>
        <source>Last step:</source>
        <translation>Dernière étape&#xa0;:</translation>
    </message>
    <message>
        <source>Take HALF the last number and reduce it by TWO. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Prends la MOITIÉ du dernier chiffre et enlève DEUX. Ajoute la «&#xa0;retenue&#xa0;». Écris le résultat.</translation>
    </message>
    <message>
        <source>Rule for Four:</source>
        <translation>Règle du quatre&#xa0;:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. If the original number is Odd, add FIVE. Write down the result.</source>
        <translation>Calcule DIX moins le premier chiffre du nombre (tout à droite). Si le chiffre est impair, ajoute CINQ. Écris le résultat.</translation>
    </message>
    <message>
        <source>Subtract each number from NINE. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Do this to the last number. Add carried tens. Write down the result.</source>
        <translation>Calcule NEUF moins chaque chiffre. Ajoute la MOITIÉ du voisin sans le reste. Si le chiffre est impair, ajoute CINQ. Fais-le jusqu’au dernier chiffre. Ajoute la retenue. Écris le résultat.</translation>
    </message>
    <message>
        <source>Take HALF of the left-hand number, and subtract ONE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Prends la MOITIÉ du chiffre tout à gauche et enlève UN. Ajoute la «&#xa0;retenue&#xa0;». Écris le résultat.</translation>
    </message>
    <message>
        <source>Rule for Five:</source>
        <translation>Règle du cinq&#xa0;:</translation>
    </message>
    <message>
        <source>Just LOOK at the number to see if it is Odd or Even.</source>
        <translation>REGARDE simplement le chiffre&#xa0;: est-il pair ou impair&#xa0;?</translation>
    </message>
    <message>
        <source>If the original number is even, say ZERO, but if the original number is Odd, say FIVE.</source>
        <translation>Si le chiffre est pair, dis ZÉRO&#xa0;; s’il est impair, dis CINQ.</translation>
    </message>
    <message>
        <source>Add HALF of the neighbor without the fractions. Write down the result</source>
        <translation>Ajoute la MOITIÉ du voisin sans le reste. Écris le résultat</translation>
    </message>
    <message>
        <source>Interestingly, there will never be &quot;carried tens&quot; in this rule.</source>
        <translation>Étonnant&#xa0;: avec cette règle, il n’y a jamais de «&#xa0;retenue&#xa0;».</translation>
    </message>
    <message>
        <source>Rule for Six:</source>
        <translation>Règle du six&#xa0;:</translation>
    </message>
    <message>
        <source>Take each number of the multiplicand in turn. Add HALF the neighbor. If the original number is Odd, add FIVE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Prends les chiffres du nombre l’un après l’autre. Ajoute la MOITIÉ du voisin. Si le chiffre est impair, ajoute CINQ. Ajoute la «&#xa0;retenue&#xa0;». Écris le résultat.</translation>
    </message>
    <message>
        <source>Rule for Seven:</source>
        <translation>Règle du sept&#xa0;:</translation>
    </message>
    <message>
        <source>Take each number of the multiplicand in turn.</source>
        <translation>Prends les chiffres du nombre l’un après l’autre.</translation>
    </message>
    <message>
        <source>Double it. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Double-le. Ajoute la MOITIÉ du voisin sans le reste. Si le chiffre est impair, ajoute CINQ. Ajoute la «&#xa0;retenue&#xa0;». Écris le résultat.</translation>
    </message>
    <message>
        <source>Rule for Eight:</source>
        <translation>Règle du huit&#xa0;:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Double the result. Write down the result.</source>
        <translation>Calcule DIX moins le premier chiffre du nombre (tout à droite). Double le résultat. Écris le résultat.</translation>
    </message>
    <message>
        <source>Subtract each following number from NINE. Double the result. Add the WHOLE neighbor. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Calcule NEUF moins chaque chiffre suivant. Double le résultat. Ajoute le voisin ENTIER. Ajoute la «&#xa0;retenue&#xa0;». Écris le résultat.</translation>
    </message>
    <message>
        <source>Do this to the left-hand number as well.</source>
        <translation>Fais-le aussi pour le chiffre tout à gauche.</translation>
    </message>
    <message>
        <source>Take the left-hand number, and reduce it by TWO. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Prends le chiffre tout à gauche et enlève DEUX. Ajoute la «&#xa0;retenue&#xa0;». Écris le résultat.</translation>
    </message>
    <message>
        <source>Rule for Nine:</source>
        <translation>Règle du neuf&#xa0;:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Write down the result.</source>
        <translation>Calcule DIX moins le premier chiffre du nombre (tout à droite). Écris le résultat.</translation>
    </message>
    <message>
        <source>Subtract each number from NINE. Add the WHOLE neighbor. Write down the result.</source>
        <translation>Calcule NEUF moins chaque chiffre. Ajoute le voisin ENTIER. Écris le résultat.</translation>
    </message>
    <message>
        <source>Take the left hand number and reduce it by ONE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation>Prends le chiffre tout à gauche et enlève UN. Ajoute la «&#xa0;retenue&#xa0;». Écris le résultat.</translation>
    </message>
    <message>
        <source>Zero times any number is zero: the product is 0.</source>
        <translation>Zéro fois n’importe quel nombre, ça fait zéro&#xa0;: le résultat est 0.</translation>
    </message>
    <message>
        <source>Copy each digit of the multiplicand, from the right. There are no carried tens.</source>
        <translation>Recopie chaque chiffre du nombre, en partant de la droite. Il n’y a pas de retenue.</translation>
    </message>
    <message>
        <source>Each step, from the right: double the digit and add the carried tens.</source>
        <translation>À chaque étape, en partant de la droite&#xa0;: double le chiffre et ajoute la retenue.</translation>
    </message>
    <message>
        <source>Last step: write the carried tens.</source>
        <translation>Dernière étape&#xa0;: écris la retenue.</translation>
    </message>
    <message>
        <source>Write the last digit of each result and carry its tens to the next step.</source>
        <translation>Écris le dernier chiffre de chaque résultat et garde ses dizaines comme retenue pour l’étape suivante.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten and double. If the digit is odd, add five.</source>
        <translation>Première étape&#xa0;: calcule dix moins le chiffre et double. Si le chiffre est impair, ajoute cinq.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine and double. If the digit is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Étapes du milieu&#xa0;: calcule neuf moins le chiffre et double. Si le chiffre est impair, ajoute cinq. Ajoute la moitié du voisin, sans le reste. Ajoute la retenue.</translation>
    </message>
    <message>
        <source>Last step: take half of the neighbor, dropping the fraction, subtract two and add the carried tens.</source>
        <translation>Dernière étape&#xa0;: prends la moitié du voisin, sans le reste, enlève deux et ajoute la retenue.</translation>
    </message>
    <message>
        <source>The neighbor is the digit on the right. Write the last digit of each result and carry its tens to the next step.</source>
        <translation>Le voisin est le chiffre juste à droite. Écris le dernier chiffre de chaque résultat et garde ses dizaines comme retenue pour l’étape suivante.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten. If the digit is odd, add five.</source>
        <translation>Première étape&#xa0;: calcule dix moins le chiffre. Si le chiffre est impair, ajoute cinq.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine. If the digit is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>Étapes du milieu&#xa0;: calcule neuf moins le chiffre. Si le chiffre est impair, ajoute cinq. Ajoute la moitié du voisin, sans le reste. Ajoute la retenue.</translation>
    </message>
    <message>
        <source>Last step: take half of the neighbor, dropping the fraction, subtract one and add the carried tens.</source>
        <translation>Dernière étape&#xa0;: prends la moitié du voisin, sans le reste, enlève un et ajoute la retenue.</translation>
    </message>
    <message>
        <source>Each step, from the right: start with five if the digit is odd, with zero if it is even. Add half of the neighbor, dropping the fraction.</source>
        <translation>À chaque étape, en partant de la droite&#xa0;: commence par cinq si le chiffre est impair, par zéro s’il est pair. Ajoute la moitié du voisin, sans le reste.</translation>
    </message>
    <message>
        <source>Last step: write half of the neighbor, dropping the fraction.</source>
        <translation>Dernière étape&#xa0;: écris la moitié du voisin, sans le reste.</translation>
    </message>
    <message>
        <source>The neighbor is the digit on the right. There are never carried tens.</source>
        <translation>Le voisin est le chiffre juste à droite. Il n’y a jamais de retenue.</translation>
    </message>
    <message>
        <source>Each step, from the right: take the digit. If it is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>À chaque étape, en partant de la droite&#xa0;: prends le chiffre. S’il est impair, ajoute cinq. Ajoute la moitié du voisin, sans le reste. Ajoute la retenue.</translation>
    </message>
    <message>
        <source>Last step: take half of the neighbor, dropping the fraction, and add the carried tens.</source>
        <translation>Dernière étape&#xa0;: prends la moitié du voisin, sans le reste, et ajoute la retenue.</translation>
    </message>
    <message>
        <source>Each step, from the right: double the digit. If it is odd, add five. Add half of the neighbor, dropping the fraction. Add the carried tens.</source>
        <translation>À chaque étape, en partant de la droite&#xa0;: double le chiffre. S’il est impair, ajoute cinq. Ajoute la moitié du voisin, sans le reste. Ajoute la retenue.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten and double.</source>
        <translation>Première étape&#xa0;: calcule dix moins le chiffre et double.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine and double. Add the whole neighbor and the carried tens.</source>
        <translation>Étapes du milieu&#xa0;: calcule neuf moins le chiffre et double. Ajoute le voisin entier et la retenue.</translation>
    </message>
    <message>
        <source>Last step: take the neighbor, subtract two and add the carried tens.</source>
        <translation>Dernière étape&#xa0;: prends le voisin, enlève deux et ajoute la retenue.</translation>
    </message>
    <message>
        <source>First step: subtract the digit from ten.</source>
        <translation>Première étape&#xa0;: calcule dix moins le chiffre.</translation>
    </message>
    <message>
        <source>Middle steps: subtract the digit from nine. Add the whole neighbor and the carried tens.</source>
        <translation>Étapes du milieu&#xa0;: calcule neuf moins le chiffre. Ajoute le voisin entier et la retenue.</translation>
    </message>
    <message>
        <source>Last step: take the neighbor, subtract one and add the carried tens.</source>
        <translation>Dernière étape&#xa0;: prends le voisin, enlève un et ajoute la retenue.</translation>
    </message>
    <message>
        <source>You forgot the carried ten.</source>
        <translation>Tu as oublié la retenue.</translation>
    </message>
    <message>
        <source>You forgot to add five for an odd digit.</source>
        <translation>Tu as oublié d’ajouter cinq pour un chiffre impair.</translation>
    </message>
    <message>
        <source>Take half of the neighbor, not the whole neighbor.</source>
        <translation>Prends la moitié du voisin, pas le voisin entier.</translation>
    </message>
    <message>
        <source>Drop the fraction when you halve.</source>
        <translation>Oublie le reste quand tu prends la moitié.</translation>
    </message>
    <message>
        <source>Subtract from nine here, not from ten.</source>
        <translation>Ici, on part de neuf, pas de dix.</translation>
    </message>
    <message>
        <source>Subtract from ten here, not from nine.</source>
        <translation>Ici, on part de dix, pas de neuf.</translation>
    </message>
    <message>
        <source>Write only the last digit of the result.</source>
        <translation>Écris seulement le dernier chiffre du résultat.</translation>
    </message>
    <message>
        <source>Add five only when the digit is odd.</source>
        <translation>Ajoute cinq seulement si le chiffre est impair.</translation>
    </message>
    <message>
        <source>Remember to subtract in the last step.</source>
        <translation>N’oublie pas d’enlever à la dernière étape.</translation>
    </message>
    <message>
        <source>Work the step out; the neighbor is only part of it.</source>
        <translation>Fais toute l’étape&#xa0;; le voisin n’en est qu’une partie.</translation>
    </message>
    <message>
        <source>%1 is odd. Write five.</source>
        <translation>%1 est impair. Écris cinq.</translation>
    </message>
    <message>
        <source>take %1</source>
        <translation>prends %1</translation>
    </message>
    <message>
        <source>subtract %1 from nine</source>
        <translation>calcule neuf moins %1</translation>
    </message>
    <message>
        <source>subtract %1 from ten</source>
        <translation>calcule dix moins %1</translation>
    </message>
    <message>
        <source>double</source>
        <translation>double</translation>
    </message>
    <message>
        <source>%1 is even, so no five</source>
        <translation>%1 est pair, donc pas de cinq</translation>
    </message>
    <message>
        <source>add five because %1 is odd</source>
        <translation>ajoute cinq parce que %1 est impair</translation>
    </message>
    <message>
        <source>take five because %1 is odd</source>
        <translation>prends cinq parce que %1 est impair</translation>
    </message>
    <message>
        <source>add half of %1 dropping the fraction</source>
        <translation>ajoute la moitié de %1 sans le reste</translation>
    </message>
    <message>
        <source>add half of %1</source>
        <translation>ajoute la moitié de %1</translation>
    </message>
    <message>
        <source>write half of %1 dropping the fraction</source>
        <translation>écris la moitié de %1 sans le reste</translation>
    </message>
    <message>
        <source>write half of %1</source>
        <translation>écris la moitié de %1</translation>
    </message>
    <message>
        <source>take half of %1 dropping the fraction</source>
        <translation>prends la moitié de %1 sans le reste</translation>
    </message>
    <message>
        <source>take half of %1</source>
        <translation>prends la moitié de %1</translation>
    </message>
    <message>
        <source>add the whole neighbor %1</source>
        <translation>ajoute le voisin entier %1</translation>
    </message>
    <message>
        <source>write the neighbor %1</source>
        <translation>écris le voisin %1</translation>
    </message>
    <message>
        <source>take the neighbor %1</source>
        <translation>prends le voisin %1</translation>
    </message>
    <message>
        <source>subtract %1</source>
        <translation>enlève %1</translation>
    </message>
    <message>
        <source>add the carried ten 1</source>
        <translation>ajoute la retenue 1</translation>
    </message>
    <message>
        <source>add the carried tens %1</source>
        <translation>ajoute la retenue %1</translation>
    </message>
    <message>
        <source>write the carried ten 1</source>
        <translation>écris la retenue 1</translation>
    </message>
    <message>
        <source>write the carried tens %1</source>
        <translation>écris la retenue %1</translation>
    </message>
    <message>
        <source>Zero times any number is zero.</source>
        <translation>Zéro fois n’importe quel nombre, ça fait zéro.</translation>
    </message>
    <message>
        <source>There is nothing to add here.</source>
        <translation>Ici, il n’y a rien à ajouter.</translation>
    </message>
    <message>
        <source>The number is %1.</source>
        <translation>Le chiffre est %1.</translation>
    </message>
    <message>
        <source>%1 is odd: %2 + 5 = %3.</source>
        <translation>%1 est impair&#xa0;: %2 + 5 = %3.</translation>
    </message>
    <message>
        <source>%1 is odd: five.</source>
        <translation>%1 est impair&#xa0;: cinq.</translation>
    </message>
    <message>
        <source>%1 is even: no five.</source>
        <translation>%1 est pair&#xa0;: pas de cinq.</translation>
    </message>
    <message>
        <source>Half of %1 is %2.</source>
        <translation>La moitié de %1, c’est %2.</translation>
    </message>
    <message>
        <source>Half of %1 is %2: %3 + %2 = %4.</source>
        <translation>La moitié de %1, c’est %2&#xa0;: %3 + %2 = %4.</translation>
    </message>
    <message>
        <source>The neighbor is %1.</source>
        <translation>Le voisin est %1.</translation>
    </message>
    <message>
        <source>The carried ten is 1.</source>
        <translation>La retenue est 1.</translation>
    </message>
    <message>
        <source>The carried tens are %1.</source>
        <translation>La retenue est %1.</translation>
    </message>
    <message>
        <source>Which digit do you write?</source>
        <translation>Quel chiffre écris-tu&#xa0;?</translation>
    </message>
    <message>
        <source>Write %1.</source>
        <translation>Écris %1.</translation>
    </message>
    <message>
        <source>Forgot the carried ten</source>
        <translation>A oublié la retenue</translation>
    </message>
    <message>
        <source>Forgot to add five for an odd digit</source>
        <translation>A oublié d’ajouter cinq pour un chiffre impair</translation>
    </message>
    <message>
        <source>Took the whole neighbor, not half of it</source>
        <translation>A pris le voisin entier au lieu de sa moitié</translation>
    </message>
    <message>
        <source>Kept the fraction when halving</source>
        <translation>A gardé le reste en prenant la moitié</translation>
    </message>
    <message>
        <source>Subtracted from ten where nine was due</source>
        <translation>A enlevé de dix au lieu de neuf</translation>
    </message>
    <message>
        <source>Subtracted from nine where ten was due</source>
        <translation>A enlevé de neuf au lieu de dix</translation>
    </message>
    <message>
        <source>Wrote more than the last digit of the result</source>
        <translation>A écrit plus que le dernier chiffre du résultat</translation>
    </message>
    <message>
        <source>Added five for an even digit</source>
        <translation>A ajouté cinq pour un chiffre pair</translation>
    </message>
    <message>
        <source>Forgot to subtract in the last step</source>
        <translation>A oublié d’enlever à la dernière étape</translation>
    </message>
    <message>
        <source>Wrote the neighbor instead of working the step</source>
        <translation>A écrit le voisin au lieu de faire l’étape</translation>
    </message>
</context>
<context>
    <name>workpage</name>
    <message>
        <source>units</source>
        <translation>unités</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>dizaines</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>centaines</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>milliers</translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation>dizaines de milliers</translation>
    </message>
    <message>
        <source>place %1</source>
        <translation>rang %1</translation>
    </message>
</context>
<context>
    <name>workpage::WorkPageView</name>
    <message>
        <source>Carried tens from the %1 digit</source>
        <translation>Retenue du chiffre des %1</translation>
    </message>
    <message>
        <source>Whole answer</source>
        <translation>Réponse entière</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>Marker on the %1 digit, %2</source>
        <translation>Repère sur le chiffre des %1, %2</translation>
    </message>
    <message>
        <source>Not right, try again</source>
        <translation>Pas juste, essaie encore</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Rings the multiplicand digit being worked on</source>
        <translation>Entoure le chiffre du nombre sur lequel tu travailles</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplicateur</translation>
    </message>
    <message>
        <source>Multiplicand, %1 digit</source>
        <translation>Nombre, chiffre des %1</translation>
    </message>
    <message>
        <source>The tens this step carries to the next digit on the left</source>
        <translation>Les dizaines que cette étape retient pour le chiffre suivant à gauche</translation>
    </message>
    <message>
        <source>Product, %1 digit</source>
        <translation>Résultat, chiffre des %1</translation>
    </message>
    <message>
        <source>Shown while Help, Show Answer is checked</source>
        <translation>Visible quand Aide, Montrer la réponse est coché</translation>
    </message>
    <message>
        <source>Advice and rule</source>
        <translation>Conseil et règle</translation>
    </message>
    <message>
        <source>Step by step advice</source>
        <translation>Conseil pour chaque étape</translation>
    </message>
    <message>
        <source>What to do for the product digit being written</source>
        <translation>Ce qu’il faut faire pour le chiffre du résultat que tu écris</translation>
    </message>
    <message>
        <source>Divider between advice and rule</source>
        <translation>Séparation entre le conseil et la règle</translation>
    </message>
    <message>
        <source>Complete algorithm</source>
        <translation>La règle entière</translation>
    </message>
    <message>
        <source>The whole rule for the multiplier</source>
        <translation>La règle entière pour le multiplicateur</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <comment>label above the cells</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <comment>label above the cell</comment>
        <translation>Fois</translation>
    </message>
    <message>
        <source>Product</source>
        <comment>label above the cells</comment>
        <translation>Résultat</translation>
    </message>
</context>
<context>
    <name>worksheet</name>
    <message>
        <source>Choose at least one multiplier.</source>
        <translation>Choisis au moins un multiplicateur.</translation>
    </message>
    <message>
        <source>A multiplier must be a digit from 0 to 9, not %1.</source>
        <translation>Un multiplicateur doit être un chiffre de 0 à 9, pas %1.</translation>
    </message>
    <message>
        <source>The number of digits must lie between 1 and 4.</source>
        <translation>Le nombre de chiffres doit être entre 1 et 4.</translation>
    </message>
    <message>
        <source>The number of problems must be from 1 to %1, not %2.</source>
        <translation>Le nombre de calculs doit aller de 1 à %1, pas %2.</translation>
    </message>
    <message>
        <source>These multipliers and digits allow only %1 different problems, not %2.</source>
        <translation>Avec ces multiplicateurs et ces chiffres, il n’y a que %1 calculs différents, pas %2.</translation>
    </message>
</context>
<context>
    <name>worksheet::WorksheetDialog</name>
    <message>
        <source>Worksheet</source>
        <translation>Fiche d’exercices</translation>
    </message>
    <message>
        <source>Multipliers</source>
        <translation>Multiplicateurs</translation>
    </message>
    <message>
        <source>Multiplier %1</source>
        <translation>Multiplicateur %1</translation>
    </message>
    <message>
        <source>The current &amp;lesson&apos;s</source>
        <translation>Ceux de la &amp;leçon en cours</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>With the answer &amp;key</source>
        <translation>Avec le &amp;corrigé</translation>
    </message>
    <message>
        <source>Multiplicand &amp;digits:</source>
        <translation>&amp;Chiffres du nombre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Calculs&#xa0;:</translation>
    </message>
    <message>
        <source>Fewest multiplicand digits</source>
        <translation>Le moins de chiffres du nombre</translation>
    </message>
    <message>
        <source>Most multiplicand digits</source>
        <translation>Le plus de chiffres du nombre</translation>
    </message>
    <message>
        <source>Number of problems</source>
        <translation>Nombre de calculs</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Aperçu...</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>&amp;New Problems</source>
        <translation>&amp;Nouveaux calculs</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save Worksheet</source>
        <translation>Enregistrer la fiche</translation>
    </message>
    <message>
        <source>worksheet.pdf</source>
        <translation>fiche.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
</TS>
