<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zembrisk Multiplication: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rule cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>answer key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zembrisk Multiplication worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: the sheet could not be drawn.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfAbout</name>
    <message>
        <source>About Zembrisk Math</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zembrisk Math</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfCorrect</name>
    <message>
        <source>Correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Well done picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfMain</name>
    <message>
        <source>Zembrisk Multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Story page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-digit page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Story Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Work Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lessons...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Explain Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;upil...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rogress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Worksheet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;upil: %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pencil writing a product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A worked multiplication on coloured tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::HelpViewer</name>
    <message>
        <source>Zembrisk Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It should be installed beside the program or in its data folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is larger than %1 KB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its parts are nested more deeply than this viewer allows.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>practice</name>
    <message>
        <source>Zero and one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two: double each digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five: odd or even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six: the number and half the neighbor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven: double it and half the neighbor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine: from ten, then from nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight: from nine and double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four: from nine and half the neighbor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three: the longest rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeros inside the number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carrying two tens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed review</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>practice::ExplainWindow</name>
    <message>
        <source>Explain Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explanation of the step</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>practice::LessonsDialog</name>
    <message>
        <source>Lessons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (done)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a lesson: eight problems, the easy rules first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>practice::PracticeSession</name>
    <message>
        <source>Lesson %1, %2, is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right the first time: %1 of %2 problems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong digits: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Answer used: %1 of %2 problems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: lesson %1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That was the last lesson: well done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not quite. Check each step again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>practice::SummaryDialog</name>
    <message>
        <source>Lesson done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>progress::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right the first time, by multiplier and step:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mastery map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One row for each multiplier, one column for each kind of step: how often the first digit written was right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-digit product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of digits right the first time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves every digit recorded for this pupil in a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems: %1, solved: %2. Digits right the first time: %3 of %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>middle steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one-digit product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times %1, %2: nothing written yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times %1, %2: %3 of %4 right the first time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right the first time (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digits right the first time, by day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digits right the first time, by lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing recorded yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No slip found so far.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slips found most often:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (1 time)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lesson done yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons done: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every lesson is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: lesson %1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>progress::PupilDialog</name>
    <message>
        <source>Pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pupils:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of a new pupil, or the new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a pupil with the name typed and chooses them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gives the pupil chosen in the list the name typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops recording: no pupil is chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is now called %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>The records module (%1) is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pupil&apos;s name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pupil&apos;s name can have at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pupil&apos;s name cannot hold control characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pupil&apos;s name cannot begin with = + - or @.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a records file of this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be used (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be read (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was written by a newer version of this program (records version %2; this version knows up to %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pupil %1 could not be added (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already a pupil called %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pupil %1 could not be renamed (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A problem could not be recorded in %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A problem could not be recorded in %1: there is no pupil called %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A lesson done could not be recorded in %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the records file itself; choose another file for the export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no pupil called %1 in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records in %1 cannot be read (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>records::RecordsSession</name>
    <message>
        <source>Records cannot be kept: %1

The tutor goes on without keeping records.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Just write zero!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just write down the number %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just write down any Carried Tens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1 to itself. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1 to itself. Carry Tens. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say HALF the last number and subtract TWO. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Double the resulting number. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Subtract %1 from Ten. Double the resulting number. Since the original number %1 is odd, add FIVE. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract %1 from Nine. Double the result. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Subtract %1 from Nine. Double the result. Since %1 is an odd number, add FIVE. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number and subtract one. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract %1 from Ten. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Subtract %1 from Ten. Since %1 is an odd number, add Five. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract %1 from Nine, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Subtract %1 from Nine. Since %1 is an odd number, add Five, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number. Drop any fraction. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since %1 is an even number, write down Zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since %1 is an odd number, write down Five.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since %1 is an even number, say Zero, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since %1 is an odd number, say Five, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say HALF the last number. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say the number. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say the number. Since %1 is an odd number, add FIVE. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say the number. Since %1 is an odd number, add FIVE, then add HALF the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double the number. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double the number. Since %1 is an odd number, add Five. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double the number. Since %1 is an odd number, add Five. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just reduce the last number by TWO. Carry Tens. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Double the result. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract %1 from NINE. Double the result. Add the preceding number of the multiplicand. Carry Tens. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now you have passed the last number. Say the last number. Reduce it by ONE. Carry Tens. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract %1 from NINE. Add the preceding number of the multiplicand. Carry Tens. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule for Zero:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero times any number is Zero!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule for One:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simply copy down the number unchanged!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule for Two:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add each digit of the multiplicand to itself. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule for Three:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First step:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Double the result. If the original number is Odd, add FIVE. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle steps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract each middle number from NINE. Double the result. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Do this to the last number of the multiplicand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last step:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take HALF the last number and reduce it by TWO. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule for Four:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. If the original number is Odd, add FIVE. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract each number from NINE. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Do this to the last number. Add carried tens. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take HALF of the left-hand number, and subtract ONE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule for Five:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just LOOK at the number to see if it is Odd or Even.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the original number is even, say ZERO, but if the original number is Odd, say FIVE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add HALF of the neighbor without the fractions. Write down the result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interestingly, there will never be &quot;carried tens&quot; in this rule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule for Six:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take each number of the multiplicand in turn. Add HALF the neighbor. If the original number is Odd, add FIVE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule for Seven:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take each number of the multiplicand in turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double it. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule for Eight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Double the result. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract each following number from NINE. Double the result. Add the WHOLE neighbor. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do this to the left-hand number as well.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the left-hand number, and reduce it by TWO. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule for Nine:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract each number from NINE. Add the WHOLE neighbor. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the left hand number and reduce it by ONE. Add &quot;carried tens&quot;. Write down the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You forgot the carried ten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You forgot to add five for an odd digit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take half of the neighbor, not the whole neighbor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop the fraction when you halve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract from nine here, not from ten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract from ten here, not from nine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write only the last digit of the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>take %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>subtract %1 from nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>subtract %1 from ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is even, so no five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add five because %1 is odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add half of %1 dropping the fraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add half of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add the whole neighbor %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>subtract %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add the carried ten 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add the carried tens %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero times any number is zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to add here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is odd: %2 + 5 = %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half of %1 is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half of %1 is %2: %3 + %2 = %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The neighbor is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write %1 and carry %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>workpage</name>
    <message>
        <source>units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thousands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>place %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>workpage::WorkPageView</name>
    <message>
        <source>Carried tens from the %1 digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker on the %1 digit, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not right, try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rings the multiplicand digit being worked on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplicand, %1 digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tens this step carries to the next digit on the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product, %1 digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown while Help, Show Answer is checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advice and rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step by step advice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to do for the product digit being written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divider between advice and rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole rule for the multiplier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>worksheet</name>
    <message>
        <source>Choose at least one multiplier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A multiplier must be a digit from 0 to 9, not %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of digits must lie between 1 and 4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of problems must be from 1 to %1, not %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These multipliers and digits allow only %1 different problems, not %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>worksheet::WorksheetDialog</name>
    <message>
        <source>Worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multipliers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplier %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current &amp;lesson&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the answer &amp;key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplicand &amp;digits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fewest multiplicand digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most multiplicand digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>worksheet.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
