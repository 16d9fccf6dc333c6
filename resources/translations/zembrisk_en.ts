<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>practice</name>
    <message numerus="yes">
        <source>%Ln problem(s) times %1</source>
        <translation>
            <numerusform>%Ln problem times %1</numerusform>
            <numerusform>%Ln problems times %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>practice::PracticeSession</name>
    <message numerus="yes">
        <source>Right the first time: %L1 of %Ln problem(s).</source>
        <translation>
            <numerusform>Right the first time: %L1 of %Ln problem.</numerusform>
            <numerusform>Right the first time: %L1 of %Ln problems.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show Answer used: %L1 of %Ln problem(s).</source>
        <translation>
            <numerusform>Show Answer used: %L1 of %Ln problem.</numerusform>
            <numerusform>Show Answer used: %L1 of %Ln problems.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>To pass, solve %L1 of the %Ln problem(s) with no wrong digit and without Show Answer.</source>
        <translation>
            <numerusform>To pass, solve %L1 of the %Ln problem with no wrong digit and without Show Answer.</numerusform>
            <numerusform>To pass, solve %L1 of the %Ln problems with no wrong digit and without Show Answer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln problem(s) skipped.</source>
        <translation>
            <numerusform>%Ln problem skipped.</numerusform>
            <numerusform>%Ln problems skipped.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>progress::ClassWindow</name>
    <message numerus="yes">
        <source>%1: done by %2 (%L3 of %Ln pupil(s))</source>
        <translation>
            <numerusform>%1: done by %2 (%L3 of %Ln pupil)</numerusform>
            <numerusform>%1: done by %2 (%L3 of %Ln pupils)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %1 from the class with all their records (%Ln problems)? This cannot be undone; the class&apos;s computers drop what they keep of them.</source>
        <translation>
            <numerusform>Delete %1 from the class with all their records (%Ln problem)? This cannot be undone; the class&apos;s computers drop what they keep of them.</numerusform>
            <numerusform>Delete %1 from the class with all their records (%Ln problems)? This cannot be undone; the class&apos;s computers drop what they keep of them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the class %1 with its %Ln pupils and all their records?</source>
        <translation>
            <numerusform>Delete the class %1 with its %Ln pupil and all their records?</numerusform>
            <numerusform>Delete the class %1 with its %Ln pupils and all their records?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln problems go with them. This cannot be undone.</source>
        <translation>
            <numerusform>%Ln problem goes with them. This cannot be undone.</numerusform>
            <numerusform>%Ln problems go with them. This cannot be undone.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server refused %Ln of the class&apos;s entries; the computers keep them.</source>
        <translation>
            <numerusform>The server refused %Ln of the class&apos;s entries; the computers keep it.</numerusform>
            <numerusform>The server refused %Ln of the class&apos;s entries; the computers keep them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln came in offline)</source>
        <translation>
            <numerusform>%1 (%Ln came in offline)</numerusform>
            <numerusform>%1 (%Ln came in offline)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the pupil&apos;s problems were done while their computer could not reach the class server, and arrived later.</source>
        <translation>
            <numerusform>%n of the pupil&apos;s problems was done while their computer could not reach the class server, and arrived later.</numerusform>
            <numerusform>%n of the pupil&apos;s problems were done while their computer could not reach the class server, and arrived later.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>progress::ProgressWindow</name>
    <message numerus="yes">
        <source>%1 (%Ln time(s))</source>
        <translation>
            <numerusform>%1 (%Ln time)</numerusform>
            <numerusform>%1 (%Ln times)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of this pupil&apos;s records were refused by the class server; they are kept on this computer.</source>
        <translation>
            <numerusform>%n of this pupil&apos;s records was refused by the class server; it is kept on this computer.</numerusform>
            <numerusform>%n of this pupil&apos;s records were refused by the class server; they are kept on this computer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>progress::PupilsDialog</name>
    <message numerus="yes">
        <source>%Ln sign-in(s) may still send work</source>
        <translation>
            <numerusform>%Ln sign-in may still send work</numerusform>
            <numerusform>%Ln sign-ins may still send work</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Make new codes for %Ln pupil(s) and save their cards? Their old codes stop working, and each sign-in of theirs ends.</source>
        <translation>
            <numerusform>Make a new code for %Ln pupil and save their card? Their old code stops working, and each sign-in of theirs ends.</numerusform>
            <numerusform>Make new codes for %Ln pupils and save their cards? Their old codes stop working, and each sign-in of theirs ends.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln sign-in(s) ended.</source>
        <translation>
            <numerusform>%Ln sign-in ended.</numerusform>
            <numerusform>%Ln sign-ins ended.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>progress::SignInDialog</name>
    <message numerus="yes">
        <source>Too many wrong codes. Wait %n minute(s) and try again, or ask your teacher.</source>
        <translation>
            <numerusform>Too many wrong codes. Wait %n minute and try again, or ask your teacher.</numerusform>
            <numerusform>Too many wrong codes. Wait %n minutes and try again, or ask your teacher.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The class server cannot be reached, and you have not signed in on this computer in the last %n hour(s). Ask your teacher.</source>
        <translation>
            <numerusform>The class server cannot be reached, and you have not signed in on this computer in the last %n hour. Ask your teacher.</numerusform>
            <numerusform>The class server cannot be reached, and you have not signed in on this computer in the last %n hours. Ask your teacher.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>records</name>
    <message numerus="yes">
        <source>The class server refused %n entries; they are kept on this computer (%1).</source>
        <translation>
            <numerusform>The class server refused %n entry; it is kept on this computer (%1).</numerusform>
            <numerusform>The class server refused %n entries; they are kept on this computer (%1).</numerusform>
        </translation>
    </message>
</context>
</TS>
