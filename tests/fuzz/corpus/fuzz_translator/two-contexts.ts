<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ExpGalleryDlg</name>
    <message>
        <source>Page structure</source>
        <translation>Seitenstruktur</translation>
    </message>
    <message>
        <source>Selection color</source>
        <translation>Auswahlfarbe</translation>
    </message>
    <message>
        <source>Click inside the page to select where you want your gallery to appear</source>
        <translation>Klicken Sie in die Seite, um zu wählen, wo die Galerie erscheinen soll</translation>
    </message>
    <message>
        <source>Insert before</source>
        <translation>Davor einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
</context>
</TS>
