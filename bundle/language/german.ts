<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AddPicturesFlow</name>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Select one or more images to open</source>
        <translation>Ein oder mehrere Bilder zum Öffnen wählen</translation>
    </message>
    <message>
        <source>Select folder with images</source>
        <translation>Ordner mit Bildern wählen</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the gallery</source>
        <translation>
            <numerusform>%n schon in der Galerie</numerusform>
            <numerusform>%n schon in der Galerie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddUrlDlg</name>
    <message>
        <source>Add images from URL</source>
        <translation>Bilder von URL hinzufügen</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Number of photos</source>
        <translation>Anzahl der Fotos</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DownloadFlow</name>
    <message>
        <source>Loading images</source>
        <translation>Bilder werden geladen</translation>
    </message>
    <message>
        <source>Can&apos;t download image %1</source>
        <translation>Bild %1 kann nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>Skip this image?</source>
        <translation>Dieses Bild überspringen?</translation>
    </message>
</context>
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
    <message>
        <source>Publish</source>
        <translation>Veröffentlichen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Unable to open file&quot;%1&quot;</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Insert the gallery into %1</source>
        <translation>Galerie in %1 einfügen</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>This publishing target cannot read files back</source>
        <translation>Dieses Veröffentlichungsziel kann keine Dateien zurücklesen</translation>
    </message>
    <message>
        <source>This publishing target cannot remove files</source>
        <translation>Dieses Veröffentlichungsziel kann keine Dateien entfernen</translation>
    </message>
    <message>
        <source>This publishing target cannot list folders</source>
        <translation>Dieses Veröffentlichungsziel kann keine Ordner auflisten</translation>
    </message>
</context>
<context>
    <name>FlickrPhotoset</name>
    <message>
        <source>Invalid url</source>
        <translation>Ungültige URL</translation>
    </message>
    <message>
        <source>API key not found</source>
        <translation>API-Schlüssel nicht gefunden</translation>
    </message>
    <message>
        <source>User ID not found</source>
        <translation>Benutzer-ID nicht gefunden</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Fehler %1: %2</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>FTP names and passwords cannot contain line breaks</source>
        <translation>FTP-Namen und Passwörter dürfen keine Zeilenumbrüche enthalten</translation>
    </message>
    <message>
        <source>Not connected to an FTP server</source>
        <translation>Nicht mit einem FTP-Server verbunden</translation>
    </message>
    <message>
        <source>The FTP server %1 sent an invalid reply</source>
        <translation>Der FTP-Server %1 hat eine ungültige Antwort gesendet</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>Host %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>Verbindung zu Host %1 abgelehnt</translation>
    </message>
    <message>
        <source>Connection to %1 failed: %2</source>
        <translation>Verbindung zu %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The FTP server %1 closed the connection during the upload of &quot;%2&quot;</source>
        <translation>Der FTP-Server %1 hat die Verbindung beim Hochladen von „%2“ geschlossen</translation>
    </message>
    <message>
        <source>The FTP server %1 closed the connection</source>
        <translation>Der FTP-Server %1 hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>The certificate of the FTP server %1 is not trusted:
%2</source>
        <translation>Dem Zertifikat des FTP-Servers %1 wird nicht vertraut:
%2</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2</source>
        <translation>Die sichere Verbindung zu %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>The upload of &quot;%1&quot; to %2 stalled: no progress for %3</source>
        <translation>Das Hochladen von „%1“ nach %2 hängt: seit %3 kein Fortschritt</translation>
    </message>
    <message>
        <source>The FTP server %1 did not answer within %2</source>
        <translation>Der FTP-Server %1 hat nicht innerhalb von %2 geantwortet</translation>
    </message>
    <message>
        <source>Connecting to %1 failed:</source>
        <translation>Verbindung zu %1 fehlgeschlagen:</translation>
    </message>
    <message>
        <source>The FTP server %1 does not offer TLS:</source>
        <translation>Der FTP-Server %1 bietet kein TLS an:</translation>
    </message>
    <message>
        <source>The FTP server %1 refused to protect the transfers:</source>
        <translation>Der FTP-Server %1 hat den Schutz der Übertragungen abgelehnt:</translation>
    </message>
    <message>
        <source>Login failed:</source>
        <translation>Anmeldung fehlgeschlagen:</translation>
    </message>
    <message>
        <source>Changing directory to &quot;%1&quot; failed:</source>
        <translation>Wechsel in das Verzeichnis „%1“ fehlgeschlagen:</translation>
    </message>
    <message>
        <source>Creating directory &quot;%1&quot; failed:</source>
        <translation>Anlegen des Verzeichnisses „%1“ fehlgeschlagen:</translation>
    </message>
    <message>
        <source>Uploading file &quot;%1&quot; failed:</source>
        <translation>Hochladen der Datei „%1“ fehlgeschlagen:</translation>
    </message>
    <message>
        <source>The source of &quot;%1&quot; cannot be read</source>
        <translation>Die Quelle von „%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Could not open the data connection to %1: %2</source>
        <translation>Die Datenverbindung zu %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The source of &quot;%1&quot; went away</source>
        <translation>Die Quelle von „%1“ ist verschwunden</translation>
    </message>
    <message>
        <source>Reading the source of &quot;%1&quot; failed: %2</source>
        <translation>Lesen der Quelle von „%1“ fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The FTP server %1 ended the upload of &quot;%2&quot; before all data was sent</source>
        <translation>Der FTP-Server %1 hat das Hochladen von „%2“ beendet, bevor alle Daten gesendet waren</translation>
    </message>
    <message>
        <source>The FTP server %1 sent a reply of more than %2 lines or %3 KB; the connection was closed</source>
        <translation>Der FTP-Server %1 hat eine Antwort mit mehr als %2 Zeilen oder %3 KB gesendet; die Verbindung wurde getrennt</translation>
    </message>
    <message>
        <source>The FTP server %1 did not complete its reply within %2</source>
        <translation>Der FTP-Server %1 hat seine Antwort nicht innerhalb von %2 abgeschlossen</translation>
    </message>
    <message>
        <source>Downloading file &quot;%1&quot; failed:</source>
        <translation>Herunterladen der Datei „%1“ fehlgeschlagen:</translation>
    </message>
    <message>
        <source>Deleting file &quot;%1&quot; failed:</source>
        <translation>Löschen der Datei „%1“ fehlgeschlagen:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; on %2 is larger than %3 bytes</source>
        <translation>Die Datei „%1“ auf %2 ist größer als %3 Bytes</translation>
    </message>
    <message>
        <source>Asking for the current directory failed:</source>
        <translation>Die Frage nach dem aktuellen Verzeichnis ist fehlgeschlagen:</translation>
    </message>
</context>
<context>
    <name>FtpFileManager</name>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
</context>
<context>
    <name>FtpManager</name>
    <message>
        <source>FTP Location Manager</source>
        <translation>FTP-Zugänge verwalten</translation>
    </message>
    <message>
        <source>Ftp location</source>
        <translation>FTP-Zugang</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>FTP Server</source>
        <translation>FTP-Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Passive mode</source>
        <translation>Passiver Modus</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Test FTP location</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>New location</source>
        <translation>Neuer Zugang</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Unable to connect to the FTP server</source>
        <translation>Keine Verbindung zum FTP-Server möglich</translation>
    </message>
    <message>
        <source>Connection ok</source>
        <translation>Verbindung in Ordnung</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Keep passwords in the system keyring when there is one</source>
        <translation>Passwörter im Schlüsselbund des Systems aufbewahren, wenn es einen gibt</translation>
    </message>
    <message>
        <source>FTPS (explicit TLS)</source>
        <translation>FTPS (explizites TLS)</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>No file name given</source>
        <translation>Kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>Unsupported project version</source>
        <translation>Nicht unterstützte Projektversion</translation>
    </message>
    <message>
        <source>This file is not a tesra project.</source>
        <translation>Diese Datei ist kein tesra-Projekt.</translation>
    </message>
    <message>
        <source>The settings are nested more than %1 levels deep; this is not a tesra project.</source>
        <translation>Die Einstellungen sind mehr als %1 Ebenen tief verschachtelt; dies ist kein tesra-Projekt.</translation>
    </message>
</context>
<context>
    <name>GalleryCommand</name>
    <message>
        <source>Add pictures</source>
        <translation>Bilder hinzufügen</translation>
    </message>
    <message>
        <source>Remove pictures</source>
        <translation>Bilder entfernen</translation>
    </message>
    <message>
        <source>Move pictures</source>
        <translation>Bilder verschieben</translation>
    </message>
    <message>
        <source>Sort pictures</source>
        <translation>Bilder sortieren</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Edit headline</source>
        <translation>Überschrift bearbeiten</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Beschreibung bearbeiten</translation>
    </message>
    <message>
        <source>Change effect</source>
        <translation>Effekt ändern</translation>
    </message>
    <message>
        <source>Change segments</source>
        <translation>Segmente ändern</translation>
    </message>
    <message>
        <source>Change link target</source>
        <translation>Linkziel ändern</translation>
    </message>
    <message>
        <source>Edit link</source>
        <translation>Link bearbeiten</translation>
    </message>
    <message>
        <source>Change properties</source>
        <translation>Eigenschaften ändern</translation>
    </message>
</context>
<context>
    <name>GalleryExport</name>
    <message>
        <source>The gallery property %1 must be a whole number, not &quot;%2&quot;.</source>
        <translation>Die Galerie-Eigenschaft %1 muss eine ganze Zahl sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>The gallery property %1 must be a number, not &quot;%2&quot;.</source>
        <translation>Die Galerie-Eigenschaft %1 muss eine Zahl sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>The gallery number &quot;%1&quot; may hold only letters, digits, &quot;-&quot; and &quot;_&quot;.</source>
        <translation>Die Galerienummer „%1“ darf nur Buchstaben, Ziffern, „-“ und „_“ enthalten.</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>Der Zeichensatz „%1“ ist unbekannt.</translation>
    </message>
    <message>
        <source>Exporting engine</source>
        <translation>Player wird exportiert</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Invalid template</source>
        <translation>Ungültige Vorlage</translation>
    </message>
    <message>
        <source>Index file not specified</source>
        <translation>Keine Indexdatei angegeben</translation>
    </message>
    <message>
        <source>Exporting images</source>
        <translation>Bilder werden exportiert</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Error processing file</source>
        <translation>Fehler beim Verarbeiten der Datei</translation>
    </message>
    <message>
        <source>No image writer for this file type</source>
        <translation>Für diesen Dateityp gibt es kein Bildformat zum Schreiben</translation>
    </message>
    <message>
        <source>Can&apos;t load image</source>
        <translation>Bild kann nicht geladen werden</translation>
    </message>
    <message>
        <source>The image size %1 x %2 is not valid: width and height must be between 1 and %3 pixels.</source>
        <translation>Die Bildgröße %1 x %2 ist ungültig: Breite und Höhe müssen zwischen 1 und %3 Pixeln liegen.</translation>
    </message>
    <message>
        <source>The gallery property %1 must be a colour such as #ff8800, not &quot;%2&quot;.</source>
        <translation>Die Galerie-Eigenschaft %1 muss eine Farbe wie #ff8800 sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>The gallery property %1 must be true or false, not &quot;%2&quot;.</source>
        <translation>Die Galerie-Eigenschaft %1 muss true oder false sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>The gallery property %1 may hold only letters, digits, spaces and &quot;-&quot;, not &quot;%2&quot;.</source>
        <translation>Die Galerie-Eigenschaft %1 darf nur Buchstaben, Ziffern, Leerzeichen und „-“ enthalten, nicht „%2“.</translation>
    </message>
    <message>
        <source>The gallery property %1 is not a font name: &quot;%2&quot;.</source>
        <translation>Die Galerie-Eigenschaft %1 ist kein Schriftname: „%2“.</translation>
    </message>
    <message>
        <source>The gallery property %1 must be an http, https, mailto or relative link, not &quot;%2&quot;.</source>
        <translation>Die Galerie-Eigenschaft %1 muss ein http-, https-, mailto- oder relativer Link sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>The gallery property %1 is not a file name: &quot;%2&quot;.</source>
        <translation>Die Galerie-Eigenschaft %1 ist kein Dateiname: „%2“.</translation>
    </message>
    <message>
        <source>The logo %1 is not a picture; choose a JPEG, PNG or GIF file.</source>
        <translation>Das Logo %1 ist kein Bild; wählen Sie eine JPEG-, PNG- oder GIF-Datei.</translation>
    </message>
    <message>
        <source>The sound %1 is not an audio file the player can play; choose an MP3, OGG, WAV, M4A, FLAC or WebM file.</source>
        <translation>Der Ton %1 ist keine Audiodatei, die der Player abspielen kann; wählen Sie eine MP3-, OGG-, WAV-, M4A-, FLAC- oder WebM-Datei.</translation>
    </message>
    <message>
        <source>The link of the picture %1 must be an http, https, mailto or relative link, not &quot;%2&quot;.</source>
        <translation>Der Link des Bildes %1 muss ein http-, https-, mailto- oder relativer Link sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>The logo %1 was not found; the gallery is published without it.</source>
        <translation>Das Logo %1 wurde nicht gefunden; die Galerie wird ohne es veröffentlicht.</translation>
    </message>
    <message>
        <source>The sound %1 was not found; the gallery is published without it.</source>
        <translation>Der Ton %1 wurde nicht gefunden; die Galerie wird ohne ihn veröffentlicht.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; would be written outside the publishing folder %2; nothing was published.</source>
        <translation>Die Datei „%1“ würde außerhalb des Veröffentlichungsordners %2 geschrieben; es wurde nichts veröffentlicht.</translation>
    </message>
    <message>
        <source>Publishing would overwrite %1, a picture of this gallery; nothing was published. Choose another output folder or move the picture.</source>
        <translation>Die Veröffentlichung würde %1 überschreiben, ein Bild dieser Galerie; es wurde nichts veröffentlicht. Wählen Sie einen anderen Zielordner oder verschieben Sie das Bild.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; nothing was published.</source>
        <translation>%1 ist keine normale Datei; es wurde nichts veröffentlicht.</translation>
    </message>
    <message>
        <source>Can&apos;t keep a copy of the page %1 as %2; nothing was published.</source>
        <translation>Eine Kopie der Seite %1 kann nicht als %2 aufbewahrt werden; es wurde nichts veröffentlicht.</translation>
    </message>
    <message>
        <source>The page %1 was not made by tesra; it was kept as %2 before it was replaced.</source>
        <translation>Die Seite %1 wurde nicht von tesra erstellt; sie wurde als %2 aufbewahrt, bevor sie ersetzt wurde.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine normale Datei</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels: decoding it needs %3 MiB, more than the %4 MiB a picture may take.</source>
        <translation>Das Bild hat %1 x %2 Pixel: Zum Dekodieren braucht es %3 MiB, mehr als die %4 MiB, die ein Bild belegen darf.</translation>
    </message>
    <message>
        <source>The page %1 was not changed: its backup %2 could not be written.
%3</source>
        <translation>Die Seite %1 wurde nicht geändert: ihre Sicherungskopie %2 konnte nicht geschrieben werden.
%3</translation>
    </message>
    <message>
        <source>The page as it was is kept in %1.</source>
        <translation>Die Seite ist in ihrem vorherigen Zustand in %1 gesichert.</translation>
    </message>
    <message>
        <source>The page %1 was put back as it was, from its backup %2.</source>
        <translation>Die Seite %1 wurde aus ihrer Sicherungskopie %2 wiederhergestellt.</translation>
    </message>
    <message>
        <source>The page %1 could not be put back from its backup %2:
%3</source>
        <translation>Die Seite %1 konnte nicht aus ihrer Sicherungskopie %2 wiederhergestellt werden:
%3</translation>
    </message>
    <message>
        <source>These pictures are missing on disk, so nothing was published:
%1</source>
        <translation>Diese Bilder fehlen auf dem Datenträger, daher wurde nichts veröffentlicht:
%1</translation>
    </message>
    <message>
        <source>The page %1 was changed while the gallery was published; it was left as it is. Publish again.</source>
        <translation>Die Seite %1 wurde während der Veröffentlichung der Galerie geändert; sie bleibt, wie sie ist. Bitte erneut veröffentlichen.</translation>
    </message>
    <message>
        <source>unchanged, %1 of %2</source>
        <translation>unverändert, %1 von %2</translation>
    </message>
    <message>
        <source>The record of what was published could not be written, so the next run publishes everything again.</source>
        <translation>Die Aufstellung des Veröffentlichten konnte nicht geschrieben werden; der nächste Lauf veröffentlicht daher alles neu.</translation>
    </message>
</context>
<context>
    <name>ImageAdvancedDlg</name>
    <message>
        <source>Images - Advanced settings</source>
        <translation>Bilder – Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Image quality</source>
        <translation>Bildqualität</translation>
    </message>
    <message>
        <source>Transition time</source>
        <translation>Übergangsdauer</translation>
    </message>
    <message>
        <source>Segment transition delay</source>
        <translation>Verzögerung zwischen Segmenten</translation>
    </message>
    <message>
        <source>Z-Distance</source>
        <translation>Z-Abstand</translation>
    </message>
    <message>
        <source>Segments distance</source>
        <translation>Abstand der Segmente</translation>
    </message>
    <message>
        <source>Transition type</source>
        <translation>Übergangsart</translation>
    </message>
    <message>
        <source>Number of seconds for each element to be turned</source>
        <translation>Sekunden, in denen sich jedes Element dreht</translation>
    </message>
    <message>
        <source>Number of seconds from one element starting to turn to the next element starting</source>
        <translation>Sekunden vom Beginn der Drehung eines Elements bis zum Beginn des nächsten</translation>
    </message>
    <message>
        <source>Segments are moving closer or further to the camera</source>
        <translation>Die Segmente bewegen sich näher zur Kamera oder weiter weg</translation>
    </message>
    <message>
        <source>Distance between segments during transition</source>
        <translation>Abstand zwischen den Segmenten während des Übergangs</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>ImageView</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p{ white-space: pre-wrap; font-family:&apos;Tahoma;Lucida Grande&apos;; font-style:normal; font-weight:normal; font-size:16px; color:#999999; margin-top:0px; margin-left:0px; margin-bottom:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;font-size:28px;&quot;&gt;1) Drag&amp;amp;drop images or folders with images HERE to get started, or click &lt;img src=&quot;:/toolbar/add_24.png&quot; /&gt; &quot;Add images...&quot; button to find images on your computer.&lt;/p&gt;&lt;br&gt;&lt;p&gt;2) Add descriptions and set gallery properties &lt;img src=&quot;:/toolbar/prop_24.png&quot; /&gt;.&lt;br&gt;3) Publish your photo gallery to your server or to a local drive using &lt;img src=&quot;:/toolbar/publish_24.png&quot; /&gt; &quot;Publish gallery&quot; button.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p{ white-space: pre-wrap; font-family:&apos;Tahoma;Lucida Grande&apos;; font-style:normal; font-weight:normal; font-size:16px; color:#999999; margin-top:0px; margin-left:0px; margin-bottom:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;font-size:28px;&quot;&gt;1) Ziehen Sie Bilder oder Ordner mit Bildern HIERHER, um zu beginnen, oder suchen Sie Bilder auf Ihrem Computer mit der Schaltfläche &lt;img src=&quot;:/toolbar/add_24.png&quot; /&gt; „Bilder hinzufügen...“.&lt;/p&gt;&lt;br&gt;&lt;p&gt;2) Fügen Sie Beschreibungen hinzu und legen Sie die Eigenschaften der Galerie fest &lt;img src=&quot;:/toolbar/prop_24.png&quot; /&gt;.&lt;br&gt;3) Veröffentlichen Sie Ihre Fotogalerie auf Ihrem Server oder einem lokalen Laufwerk mit der Schaltfläche &lt;img src=&quot;:/toolbar/publish_24.png&quot; /&gt; „Galerie veröffentlichen“.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LocalFileManager</name>
    <message>
        <source>Can&apos;t create path</source>
        <translation>Pfad kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Can&apos;t create file</source>
        <translation>Datei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Error writing to file</source>
        <translation>Fehler beim Schreiben der Datei</translation>
    </message>
    <message>
        <source>File not exists</source>
        <translation>Datei existiert nicht</translation>
    </message>
    <message>
        <source>Error reading file</source>
        <translation>Fehler beim Lesen der Datei</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Can&apos;t remove file</source>
        <translation>Datei kann nicht entfernt werden</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Add headline</source>
        <translation>Überschrift hinzufügen</translation>
    </message>
    <message>
        <source>Add description</source>
        <translation>Beschreibung hinzufügen</translation>
    </message>
    <message>
        <source>Target link</source>
        <translation>Ziel-Link</translation>
    </message>
    <message>
        <source>target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Segments:</source>
        <translation>Segmente:</translation>
    </message>
    <message>
        <source>Publish Gallery</source>
        <translation>Galerie veröffentlichen</translation>
    </message>
    <message>
        <source>Add images to gallery</source>
        <translation>Bilder zur Galerie hinzufügen</translation>
    </message>
    <message>
        <source>Add images from Picasa</source>
        <translation>Bilder von Picasa hinzufügen</translation>
    </message>
    <message>
        <source>Delete selected images</source>
        <translation>Ausgewählte Bilder löschen</translation>
    </message>
    <message>
        <source>Move up selected images</source>
        <translation>Ausgewählte Bilder nach oben schieben</translation>
    </message>
    <message>
        <source>Move down selected images</source>
        <translation>Ausgewählte Bilder nach unten schieben</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items selected</source>
        <translation>
            <numerusform>Ausgewählt: %1 von %n</numerusform>
            <numerusform>Ausgewählt: %1 von %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>Bilder: %n</numerusform>
            <numerusform>Bilder: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Byte</numerusform>
        </translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;%1 builds animated image galleries for web pages: a slideshow whose pictures are cut into segments that turn in 3-D, published to a folder, an FTP server or an existing page.&lt;/p&gt;&lt;p&gt;Built with Qt %3, used under the GNU Lesser General Public License version 3.&lt;br&gt;Uses Crypto++, used under the Boost Software License 1.0.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;%1 erstellt animierte Bildergalerien für Webseiten: eine Diashow, deren Bilder in Segmente geschnitten werden, die sich räumlich drehen, veröffentlicht in einem Ordner, auf einem FTP-Server oder in einer vorhandenen Seite.&lt;/p&gt;&lt;p&gt;Erstellt mit Qt %3, verwendet unter der GNU Lesser General Public License Version 3.&lt;br&gt;Verwendet Crypto++ unter der Boost Software License 1.0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>These pictures are missing on disk, so nothing was published. Find them again or remove them from the gallery:
%1</source>
        <translation>Diese Bilder fehlen auf dem Datenträger, daher wurde nichts veröffentlicht. Stellen Sie sie wieder her oder entfernen Sie sie aus der Galerie:
%1</translation>
    </message>
    <message>
        <source>These pictures are missing on disk:
%1

Publish the gallery without them this time? They stay in the project. Otherwise nothing is published.</source>
        <translation>Diese Bilder fehlen auf dem Datenträger:
%1

Die Galerie diesmal ohne sie veröffentlichen? Sie bleiben im Projekt. Andernfalls wird nichts veröffentlicht.</translation>
    </message>
    <message>
        <source>Publishing was cancelled. The files written before that stay in %1, but the gallery there is incomplete: publish it again or remove them.</source>
        <translation>Die Veröffentlichung wurde abgebrochen. Die bis dahin geschriebenen Dateien bleiben in %1, aber die Galerie dort ist unvollständig: Veröffentlichen Sie sie erneut oder entfernen Sie die Dateien.</translation>
    </message>
    <message>
        <source>Select one picture to describe it.</source>
        <translation>Wählen Sie ein Bild aus, um es zu beschreiben.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Propert&amp;ies</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Publish</source>
        <translation>&amp;Veröffentlichen</translation>
    </message>
    <message>
        <source>&amp;Add images...</source>
        <translation>&amp;Bilder hinzufügen...</translation>
    </message>
    <message>
        <source>Add images from &amp;folder...</source>
        <translation>Bilder &amp;aus Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Add images from Fl&amp;ickr...</source>
        <translation>Bilder &amp;von Flickr hinzufügen...</translation>
    </message>
    <message>
        <source>Add images from Photo&amp;bucket...</source>
        <translation>Bilder von &amp;Photobucket hinzufügen...</translation>
    </message>
    <message>
        <source>Add images from Pi&amp;casa...</source>
        <translation>Bilder von Picasa &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Delete selected</source>
        <translation>Auswahl &amp;löschen</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Rotate &amp;right</source>
        <translation>&amp;Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate &amp;left</source>
        <translation>Nach links &amp;drehen</translation>
    </message>
    <message>
        <source>&amp;Caption</source>
        <translation>&amp;Überschrift</translation>
    </message>
    <message>
        <source>File &amp;name</source>
        <translation>&amp;Dateiname</translation>
    </message>
    <message>
        <source>File &amp;size</source>
        <translation>D&amp;ateigröße</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>Da&amp;tum</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>A&amp;ufsteigend</translation>
    </message>
    <message>
        <source>D&amp;escending</source>
        <translation>A&amp;bsteigend</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>&amp;Über Qt</translation>
    </message>
    <message>
        <source>&amp;Gallery</source>
        <translation>&amp;Galerie</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>B&amp;ilder</translation>
    </message>
    <message>
        <source>&amp;Sort by</source>
        <translation>&amp;Sortieren nach</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>picture %1 of %2</source>
        <translation>Bild %1 von %2</translation>
    </message>
    <message>
        <source>The gallery was published to %1.</source>
        <translation>Die Galerie wurde nach %1 veröffentlicht.</translation>
    </message>
    <message>
        <source>Publish e&amp;verything again</source>
        <translation>&amp;Alles neu veröffentlichen</translation>
    </message>
    <message>
        <source>Re&amp;move pictures no longer in the gallery</source>
        <translation>Bilder en&amp;tfernen, die nicht mehr in der Galerie sind</translation>
    </message>
</context>
<context>
    <name>NetworkFetch</name>
    <message>
        <source>No reply from %1 for %2 seconds</source>
        <translation>Keine Antwort von %1 seit %2 Sekunden</translation>
    </message>
    <message>
        <source>The reply from %1 is larger than %2 MB</source>
        <translation>Die Antwort von %1 ist größer als %2 MB</translation>
    </message>
</context>
<context>
    <name>OnlineImport</name>
    <message>
        <source>Add URL to your flickr photostream, photoset or single photo.
For example, %1</source>
        <translation>Geben Sie die URL Ihres Flickr-Fotostreams, Fotosets oder einzelnen Fotos ein.
Zum Beispiel: %1</translation>
    </message>
    <message>
        <source>Add URL to your photobucket album or single image.
For example, %1</source>
        <translation>Geben Sie die URL Ihres Photobucket-Albums oder eines einzelnen Bildes ein.
Zum Beispiel: %1</translation>
    </message>
    <message>
        <source>Add URL to your picasa album or single image.
For example, %1</source>
        <translation>Geben Sie die URL Ihres Picasa-Albums oder eines einzelnen Bildes ein.
Zum Beispiel: %1</translation>
    </message>
    <message>
        <source>Not supported URL</source>
        <translation>Diese URL wird nicht unterstützt</translation>
    </message>
</context>
<context>
    <name>PageEditor</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The page is not valid %1 throughout; it would change in other places too.</source>
        <translation>Die Seite ist nicht durchgehend gültiges %1; sie würde sich auch an anderen Stellen ändern.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Tesra publishing error</source>
        <translation>Tesra-Veröffentlichungsfehler</translation>
    </message>
    <message>
        <source>Unable to open file&quot;%1&quot;</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The backup does not match the page.</source>
        <translation>Die Sicherungskopie stimmt nicht mit der Seite überein.</translation>
    </message>
    <message>
        <source>Error writing to file &quot;%1&quot;</source>
        <translation>Fehler beim Schreiben der Datei &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The page is unchanged; its backup is &quot;%1&quot;.</source>
        <translation>Die Seite ist unverändert; ihre Sicherungskopie ist &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PasswordStore</name>
    <message>
        <source>The keyring did not answer within %1 seconds</source>
        <translation>Der Schlüsselbund hat nicht innerhalb von %1 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>The keyring failed: %1</source>
        <translation>Fehler im Schlüsselbund: %1</translation>
    </message>
</context>
<context>
    <name>PhotobucketHosting</name>
    <message>
        <source>Invalid url</source>
        <translation>Ungültige URL</translation>
    </message>
    <message>
        <source>Image not found</source>
        <translation>Bild nicht gefunden</translation>
    </message>
</context>
<context>
    <name>PicasaHosting</name>
    <message>
        <source>Invalid url</source>
        <translation>Ungültige URL</translation>
    </message>
    <message>
        <source>Not a photo feed</source>
        <translation>Kein Foto-Feed</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>ProjectFlow</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... und %n weiteres</numerusform>
            <numerusform>... und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>New gallery</source>
        <translation>Neue Galerie</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>Änderungen an %1 vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Open Gallery</source>
        <translation>Galerie öffnen</translation>
    </message>
    <message>
        <source>Image gallery (*.%1)</source>
        <translation>Bildergalerie (*.%1)</translation>
    </message>
    <message>
        <source>Can&apos;t open the gallery %1
%2</source>
        <translation>Die Galerie %1 kann nicht geöffnet werden
%2</translation>
    </message>
    <message>
        <source>The gallery %1 could not be read completely
%2</source>
        <translation>Die Galerie %1 konnte nicht vollständig gelesen werden
%2</translation>
    </message>
    <message>
        <source>These pictures of the gallery are missing on disk. They stay in the list with their texts, but the gallery cannot be published until they are found again or removed:
%1</source>
        <translation>Diese Bilder der Galerie fehlen auf dem Datenträger. Sie bleiben mit ihren Texten in der Liste, aber die Galerie kann erst veröffentlicht werden, wenn sie wiedergefunden oder entfernt sind:
%1</translation>
    </message>
    <message>
        <source>Can&apos;t save the gallery to %1
%2</source>
        <translation>Die Galerie kann nicht unter %1 gespeichert werden
%2</translation>
    </message>
    <message>
        <source>Save Gallery as...</source>
        <translation>Galerie speichern unter...</translation>
    </message>
</context>
<context>
    <name>PropDlg</name>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>UpDown</source>
        <translation>Auf und ab</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Veröffentlichen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Slide Show title</source>
        <translation>Titel der Diashow</translation>
    </message>
    <message>
        <source>Show shadow</source>
        <translation>Schatten zeigen</translation>
    </message>
    <message>
        <source>Show controls</source>
        <translation>Bedienelemente zeigen</translation>
    </message>
    <message>
        <source>Auto Loop</source>
        <translation>Endlos wiederholen</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Change loading frame</source>
        <translation>Ladebild ändern</translation>
    </message>
    <message>
        <source>Loading color</source>
        <translation>Farbe beim Laden</translation>
    </message>
    <message>
        <source>Show logo</source>
        <translation>Logo zeigen</translation>
    </message>
    <message>
        <source>Standard Logo</source>
        <translation>Standardlogo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Play audio file</source>
        <translation>Audiodatei abspielen</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Kein Ton</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Eigene Größe</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Number of segments (default)</source>
        <translation>Anzahl der Segmente (Standard)</translation>
    </message>
    <message>
        <source>Rotation direction (default)</source>
        <translation>Drehrichtung (Standard)</translation>
    </message>
    <message>
        <source>Delay between rotations</source>
        <translation>Pause zwischen Drehungen</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Target link (default)</source>
        <translation>Ziel-Link (Standard)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Erweitert...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Show descriptions</source>
        <translation>Beschreibungen zeigen</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Übergang</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Normal color</source>
        <translation>Normale Farbe</translation>
    </message>
    <message>
        <source>Hover color</source>
        <translation>Farbe unter der Maus</translation>
    </message>
    <message>
        <source>Publishing method:</source>
        <translation>Art der Veröffentlichung:</translation>
    </message>
    <message>
        <source>Publish to folder:</source>
        <translation>In Ordner veröffentlichen:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Index file name</source>
        <translation>Name der Startseite</translation>
    </message>
    <message>
        <source>Publish to FTP server</source>
        <translation>Auf FTP-Server veröffentlichen</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>FTP Folder</source>
        <translation>FTP-Ordner</translation>
    </message>
    <message>
        <source>The folder is created on the server when it does not exist.</source>
        <translation>Der Ordner wird auf dem Server angelegt, falls er fehlt.</translation>
    </message>
    <message>
        <source>Insert to page</source>
        <translation>In Seite einfügen</translation>
    </message>
    <message>
        <source>Open HTML page</source>
        <translation>HTML-Seite öffnen</translation>
    </message>
    <message>
        <source>Choose the place for the gallery in your page.</source>
        <translation>Wählen Sie die Stelle für die Galerie in Ihrer Seite.</translation>
    </message>
    <message>
        <source>The page dialog is not available yet.</source>
        <translation>Der Seitendialog ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Open web-page after publishing</source>
        <translation>Webseite nach dem Veröffentlichen öffnen</translation>
    </message>
    <message>
        <source>HTML object ID</source>
        <translation>HTML-Objekt-ID</translation>
    </message>
    <message>
        <source>Publish gallery</source>
        <translation>Galerie veröffentlichen</translation>
    </message>
    <message>
        <source>Gallery properties</source>
        <translation>Galerie-Eigenschaften</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Select one image</source>
        <translation>Eine Datei wählen</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png *.gif)</source>
        <translation>Bilder (*.jpg *.png *.gif)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3-Dateien (*.mp3)</translation>
    </message>
    <message>
        <source>Select one html page to open</source>
        <translation>Eine HTML-Seite zum Öffnen wählen</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm)</source>
        <translation>HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>Choose the FTP location to publish to.</source>
        <translation>Wählen Sie den FTP-Zugang, auf dem veröffentlicht werden soll.</translation>
    </message>
    <message>
        <source>Turn pictures upright by their camera orientation</source>
        <translation>Bilder anhand der Kameraausrichtung aufrecht drehen</translation>
    </message>
    <message>
        <source>The logo file %1 no longer exists. The gallery keeps it until you choose another file or switch the logo off.</source>
        <translation>Die Logodatei %1 existiert nicht mehr. Die Galerie behält sie, bis Sie eine andere Datei wählen oder das Logo ausschalten.</translation>
    </message>
    <message>
        <source>The sound file %1 no longer exists. The gallery keeps it until you choose another file or switch the sound off.</source>
        <translation>Die Tondatei %1 existiert nicht mehr. Die Galerie behält sie, bis Sie eine andere Datei wählen oder den Ton ausschalten.</translation>
    </message>
    <message>
        <source>The image width and height must be whole numbers from %1 to %2 pixels.</source>
        <translation>Breite und Höhe der Bilder müssen ganze Zahlen von %1 bis %2 Pixel sein.</translation>
    </message>
    <message>
        <source>Show position dots</source>
        <translation>Positionspunkte zeigen</translation>
    </message>
    <message>
        <source>Full screen button</source>
        <translation>Vollbild-Schaltfläche</translation>
    </message>
    <message>
        <source>Picture follows a swipe or drag</source>
        <translation>Bild folgt beim Wischen oder Ziehen</translation>
    </message>
</context>
<context>
    <name>PublishTarget</name>
    <message>
        <source>Unknown protocol &quot;%1&quot; for the server %2.</source>
        <translation>Unbekanntes Protokoll „%1“ für den Server %2.</translation>
    </message>
</context>
<context>
    <name>RemoteImage</name>
    <message>
        <source>Invalid data or unsupported image format</source>
        <translation>Ungültige Daten oder nicht unterstütztes Bildformat</translation>
    </message>
    <message>
        <source>HTTP status code %1 %2</source>
        <translation>HTTP-Statuscode %1 %2</translation>
    </message>
    <message>
        <source>Can&apos;t save image to the file</source>
        <translation>Das Bild kann nicht in der Datei gespeichert werden</translation>
    </message>
</context>
<context>
    <name>SftpFileManager</name>
    <message>
        <source>no such file or directory</source>
        <translation>Datei oder Verzeichnis nicht vorhanden</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>a file of that name exists</source>
        <translation>eine Datei dieses Namens ist vorhanden</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the server refused</source>
        <translation>der Server hat abgelehnt</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>Host %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>Verbindung zu Host %1 abgelehnt</translation>
    </message>
    <message>
        <source>Connection to %1 failed: %2</source>
        <translation>Verbindung zu %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>The SFTP server %1 stopped answering: no progress for %2</source>
        <translation>Der SFTP-Server %1 antwortet nicht mehr: seit %2 kein Fortschritt</translation>
    </message>
    <message>
        <source>Connecting to %1 failed: out of memory</source>
        <translation>Verbindung zu %1 fehlgeschlagen: kein Speicher</translation>
    </message>
    <message>
        <source>Connecting to %1 failed: %2</source>
        <translation>Verbindung zu %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Connecting to %1 failed: the server showed no host key</source>
        <translation>Verbindung zu %1 fehlgeschlagen: der Server hat keinen Host-Schlüssel gezeigt</translation>
    </message>
    <message>
        <source>Connecting to %1 failed: the server&apos;s host key could not be read</source>
        <translation>Verbindung zu %1 fehlgeschlagen: der Host-Schlüssel des Servers ist nicht lesbar</translation>
    </message>
    <message>
        <source>WARNING: the host key of the SFTP server %1 has changed!
It is now %2 %3. Someone may be listening in between; publishing stopped.</source>
        <translation>WARNUNG: Der Host-Schlüssel des SFTP-Servers %1 hat sich geändert!
Er lautet jetzt %2 %3. Möglicherweise hört jemand dazwischen mit; die Veröffentlichung wurde angehalten.</translation>
    </message>
    <message>
        <source>The host key of the SFTP server %1 is not trusted yet:
%2 %3</source>
        <translation>Dem Host-Schlüssel des SFTP-Servers %1 wird noch nicht vertraut:
%2 %3</translation>
    </message>
    <message>
        <source>Login to %1 failed: %2</source>
        <translation>Anmeldung bei %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Login to %1 failed: the server refused the user name or password</source>
        <translation>Anmeldung bei %1 fehlgeschlagen: der Server hat Benutzername oder Passwort abgelehnt</translation>
    </message>
    <message>
        <source>The server %1 offers no SFTP: %2</source>
        <translation>Der Server %1 bietet kein SFTP an: %2</translation>
    </message>
    <message>
        <source>The SFTP server %1 did not say where the login lands: %2</source>
        <translation>Der SFTP-Server %1 hat das Anmeldeverzeichnis nicht genannt: %2</translation>
    </message>
    <message>
        <source>The SFTP location %1 has no user name</source>
        <translation>Der SFTP-Zugang %1 hat keinen Benutzernamen</translation>
    </message>
    <message>
        <source>Can&apos;t create path</source>
        <translation>Pfad kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Creating directory &quot;%1&quot; failed: %2</source>
        <translation>Anlegen des Verzeichnisses „%1“ fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Uploading file &quot;%1&quot; failed: %2</source>
        <translation>Hochladen der Datei „%1“ fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Can&apos;t list folder</source>
        <translation>Ordner kann nicht aufgelistet werden</translation>
    </message>
    <message>
        <source>Can&apos;t remove file</source>
        <translation>Datei kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
</context>
<context>
    <name>TrustDialog</name>
    <message>
        <source>Server identity changed</source>
        <translation>Identität des Servers geändert</translation>
    </message>
    <message>
        <source>WARNING: the certificate of %1 has changed!</source>
        <translation>WARNUNG: Das Zertifikat von %1 hat sich geändert!</translation>
    </message>
    <message>
        <source>WARNING: the host key of %1 has changed!</source>
        <translation>WARNUNG: Der Host-Schlüssel von %1 hat sich geändert!</translation>
    </message>
    <message>
        <source>This is not the identity you trusted for this server before. Someone may be intercepting the connection to read your password and change what you publish. Trust it only if the server&apos;s owner confirms the new fingerprint below.</source>
        <translation>Das ist nicht die Identität, der Sie bei diesem Server bisher vertraut haben. Jemand könnte die Verbindung abfangen, um Ihr Passwort zu lesen und zu ändern, was Sie veröffentlichen. Vertrauen Sie ihr nur, wenn der Betreiber des Servers den neuen Fingerabdruck unten bestätigt.</translation>
    </message>
    <message>
        <source>Untrusted server</source>
        <translation>Nicht vertrauenswürdiger Server</translation>
    </message>
    <message>
        <source>The certificate of %1 is not vouched for by any authority on this computer.</source>
        <translation>Für das Zertifikat von %1 bürgt keine Zertifizierungsstelle auf diesem Computer.</translation>
    </message>
    <message>
        <source>The host key of %1 has not been seen before.</source>
        <translation>Der Host-Schlüssel von %1 ist bisher unbekannt.</translation>
    </message>
    <message>
        <source>Compare the fingerprint below with the one your hosting provider gives. If they match, trust it for this server and publish; it will not be asked again.</source>
        <translation>Vergleichen Sie den Fingerabdruck unten mit dem, den Ihr Hosting-Anbieter nennt. Stimmen sie überein, vertrauen Sie ihm für diesen Server und veröffentlichen Sie; die Frage kommt dann nicht wieder.</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Inhaber:</translation>
    </message>
    <message>
        <source>Issuer:</source>
        <translation>Aussteller:</translation>
    </message>
    <message>
        <source>Valid:</source>
        <translation>Gültig:</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <source>Key type:</source>
        <translation>Schlüsseltyp:</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>SHA-256-Fingerabdruck:</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Der neuen Identität vertrauen</translation>
    </message>
    <message>
        <source>Trust and publish</source>
        <translation>Vertrauen und veröffentlichen</translation>
    </message>
    <message>
        <source>The server&apos;s owner confirmed this new fingerprint</source>
        <translation>Der Betreiber des Servers hat diesen neuen Fingerabdruck bestätigt</translation>
    </message>
</context>
</TS>
