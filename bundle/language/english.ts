<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AddPicturesFlow</name>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Select one or more images to open</source>
        <translation>Select one or more images to open</translation>
    </message>
    <message>
        <source>Select folder with images</source>
        <translation>Select folder with images</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the gallery</source>
        <translation>
            <numerusform>%n already in the gallery</numerusform>
            <numerusform>%n already in the gallery</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddUrlDlg</name>
    <message>
        <source>Add images from URL</source>
        <translation>Add images from URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Number of photos</source>
        <translation>Number of photos</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DownloadFlow</name>
    <message>
        <source>Loading images</source>
        <translation>Loading images</translation>
    </message>
    <message>
        <source>Can&apos;t download image %1</source>
        <translation>Can&apos;t download image %1</translation>
    </message>
    <message>
        <source>Skip this image?</source>
        <translation>Skip this image?</translation>
    </message>
</context>
<context>
    <name>ExpGalleryDlg</name>
    <message>
        <source>Page structure</source>
        <translation>Page structure</translation>
    </message>
    <message>
        <source>Selection color</source>
        <translation>Selection color</translation>
    </message>
    <message>
        <source>Click inside the page to select where you want your gallery to appear</source>
        <translation>Click inside the page to select where you want your gallery to appear</translation>
    </message>
    <message>
        <source>Insert before</source>
        <translation>Insert before</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publish</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Unable to open file&quot;%1&quot;</source>
        <translation>Unable to open file&quot;%1&quot;</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Insert the gallery into %1</source>
        <translation>Insert the gallery into %1</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>This publishing target cannot read files back</source>
        <translation>This publishing target cannot read files back</translation>
    </message>
    <message>
        <source>This publishing target cannot remove files</source>
        <translation>This publishing target cannot remove files</translation>
    </message>
    <message>
        <source>This publishing target cannot list folders</source>
        <translation>This publishing target cannot list folders</translation>
    </message>
</context>
<context>
    <name>FlickrPhotoset</name>
    <message>
        <source>Invalid url</source>
        <translation>Invalid url</translation>
    </message>
    <message>
        <source>API key not found</source>
        <translation>API key not found</translation>
    </message>
    <message>
        <source>User ID not found</source>
        <translation>User ID not found</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Error %1: %2</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>Aborted</translation>
    </message>
    <message>
        <source>FTP names and passwords cannot contain line breaks</source>
        <translation>FTP names and passwords cannot contain line breaks</translation>
    </message>
    <message>
        <source>Not connected to an FTP server</source>
        <translation>Not connected to an FTP server</translation>
    </message>
    <message>
        <source>The FTP server %1 sent an invalid reply</source>
        <translation>The FTP server %1 sent an invalid reply</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>Host %1 not found</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>Connection refused to host %1</translation>
    </message>
    <message>
        <source>Connection to %1 failed: %2</source>
        <translation>Connection to %1 failed: %2</translation>
    </message>
    <message>
        <source>The FTP server %1 closed the connection during the upload of &quot;%2&quot;</source>
        <translation>The FTP server %1 closed the connection during the upload of &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The FTP server %1 closed the connection</source>
        <translation>The FTP server %1 closed the connection</translation>
    </message>
    <message>
        <source>The certificate of the FTP server %1 is not trusted:
%2</source>
        <translation>The certificate of the FTP server %1 is not trusted:
%2</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2</source>
        <translation>The secure connection to %1 failed: %2</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 second</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>The upload of &quot;%1&quot; to %2 stalled: no progress for %3</source>
        <translation>The upload of &quot;%1&quot; to %2 stalled: no progress for %3</translation>
    </message>
    <message>
        <source>The FTP server %1 did not answer within %2</source>
        <translation>The FTP server %1 did not answer within %2</translation>
    </message>
    <message>
        <source>Connecting to %1 failed:</source>
        <translation>Connecting to %1 failed:</translation>
    </message>
    <message>
        <source>The FTP server %1 does not offer TLS:</source>
        <translation>The FTP server %1 does not offer TLS:</translation>
    </message>
    <message>
        <source>The FTP server %1 refused to protect the transfers:</source>
        <translation>The FTP server %1 refused to protect the transfers:</translation>
    </message>
    <message>
        <source>Login failed:</source>
        <translation>Login failed:</translation>
    </message>
    <message>
        <source>Changing directory to &quot;%1&quot; failed:</source>
        <translation>Changing directory to &quot;%1&quot; failed:</translation>
    </message>
    <message>
        <source>Creating directory &quot;%1&quot; failed:</source>
        <translation>Creating directory &quot;%1&quot; failed:</translation>
    </message>
    <message>
        <source>Uploading file &quot;%1&quot; failed:</source>
        <translation>Uploading file &quot;%1&quot; failed:</translation>
    </message>
    <message>
        <source>The source of &quot;%1&quot; cannot be read</source>
        <translation>The source of &quot;%1&quot; cannot be read</translation>
    </message>
    <message>
        <source>Could not open the data connection to %1: %2</source>
        <translation>Could not open the data connection to %1: %2</translation>
    </message>
    <message>
        <source>The source of &quot;%1&quot; went away</source>
        <translation>The source of &quot;%1&quot; went away</translation>
    </message>
    <message>
        <source>Reading the source of &quot;%1&quot; failed: %2</source>
        <translation>Reading the source of &quot;%1&quot; failed: %2</translation>
    </message>
    <message>
        <source>The FTP server %1 ended the upload of &quot;%2&quot; before all data was sent</source>
        <translation>The FTP server %1 ended the upload of &quot;%2&quot; before all data was sent</translation>
    </message>
    <message>
        <source>The FTP server %1 sent a reply of more than %2 lines or %3 KB; the connection was closed</source>
        <translation>The FTP server %1 sent a reply of more than %2 lines or %3 KB; the connection was closed</translation>
    </message>
    <message>
        <source>The FTP server %1 did not complete its reply within %2</source>
        <translation>The FTP server %1 did not complete its reply within %2</translation>
    </message>
    <message>
        <source>Downloading file &quot;%1&quot; failed:</source>
        <translation>Downloading file &quot;%1&quot; failed:</translation>
    </message>
    <message>
        <source>Deleting file &quot;%1&quot; failed:</source>
        <translation>Deleting file &quot;%1&quot; failed:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; on %2 is larger than %3 bytes</source>
        <translation>The file &quot;%1&quot; on %2 is larger than %3 bytes</translation>
    </message>
    <message>
        <source>Asking for the current directory failed:</source>
        <translation>Asking for the current directory failed:</translation>
    </message>
</context>
<context>
    <name>FtpFileManager</name>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
</context>
<context>
    <name>FtpManager</name>
    <message>
        <source>FTP Location Manager</source>
        <translation>FTP Location Manager</translation>
    </message>
    <message>
        <source>Ftp location</source>
        <translation>Ftp location</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Location name</translation>
    </message>
    <message>
        <source>FTP Server</source>
        <translation>FTP Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Passive mode</source>
        <translation>Passive mode</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Test FTP location</source>
        <translation>Test FTP location</translation>
    </message>
    <message>
        <source>New location</source>
        <translation>New location</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Unable to connect to the FTP server</source>
        <translation>Unable to connect to the FTP server</translation>
    </message>
    <message>
        <source>Connection ok</source>
        <translation>Connection ok</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Keep passwords in the system keyring when there is one</source>
        <translation>Keep passwords in the system keyring when there is one</translation>
    </message>
    <message>
        <source>FTPS (explicit TLS)</source>
        <translation>FTPS (explicit TLS)</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>No file name given</source>
        <translation>No file name given</translation>
    </message>
    <message>
        <source>Unsupported project version</source>
        <translation>Unsupported project version</translation>
    </message>
    <message>
        <source>This file is not a tesra project.</source>
        <translation>This file is not a tesra project.</translation>
    </message>
    <message>
        <source>The settings are nested more than %1 levels deep; this is not a tesra project.</source>
        <translation>The settings are nested more than %1 levels deep; this is not a tesra project.</translation>
    </message>
</context>
<context>
    <name>GalleryCommand</name>
    <message>
        <source>Add pictures</source>
        <translation>Add pictures</translation>
    </message>
    <message>
        <source>Remove pictures</source>
        <translation>Remove pictures</translation>
    </message>
    <message>
        <source>Move pictures</source>
        <translation>Move pictures</translation>
    </message>
    <message>
        <source>Sort pictures</source>
        <translation>Sort pictures</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Rotate right</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Rotate left</translation>
    </message>
    <message>
        <source>Edit headline</source>
        <translation>Edit headline</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Edit description</translation>
    </message>
    <message>
        <source>Change effect</source>
        <translation>Change effect</translation>
    </message>
    <message>
        <source>Change segments</source>
        <translation>Change segments</translation>
    </message>
    <message>
        <source>Change link target</source>
        <translation>Change link target</translation>
    </message>
    <message>
        <source>Edit link</source>
        <translation>Edit link</translation>
    </message>
    <message>
        <source>Change properties</source>
        <translation>Change properties</translation>
    </message>
</context>
<context>
    <name>GalleryExport</name>
    <message>
        <source>The gallery property %1 must be a whole number, not &quot;%2&quot;.</source>
        <translation>The gallery property %1 must be a whole number, not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The gallery property %1 must be a number, not &quot;%2&quot;.</source>
        <translation>The gallery property %1 must be a number, not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The gallery number &quot;%1&quot; may hold only letters, digits, &quot;-&quot; and &quot;_&quot;.</source>
        <translation>The gallery number &quot;%1&quot; may hold only letters, digits, &quot;-&quot; and &quot;_&quot;.</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>The character set &quot;%1&quot; is not known.</translation>
    </message>
    <message>
        <source>Exporting engine</source>
        <translation>Exporting engine</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Can&apos;t open file</translation>
    </message>
    <message>
        <source>Invalid template</source>
        <translation>Invalid template</translation>
    </message>
    <message>
        <source>Index file not specified</source>
        <translation>Index file not specified</translation>
    </message>
    <message>
        <source>Exporting images</source>
        <translation>Exporting images</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Error processing file</source>
        <translation>Error processing file</translation>
    </message>
    <message>
        <source>No image writer for this file type</source>
        <translation>No image writer for this file type</translation>
    </message>
    <message>
        <source>Can&apos;t load image</source>
        <translation>Can&apos;t load image</translation>
    </message>
    <message>
        <source>The image size %1 x %2 is not valid: width and height must be between 1 and %3 pixels.</source>
        <translation>The image size %1 x %2 is not valid: width and height must be between 1 and %3 pixels.</translation>
    </message>
    <message>
        <source>The gallery property %1 must be a colour such as #ff8800, not &quot;%2&quot;.</source>
        <translation>The gallery property %1 must be a colour such as #ff8800, not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The gallery property %1 must be true or false, not &quot;%2&quot;.</source>
        <translation>The gallery property %1 must be true or false, not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The gallery property %1 may hold only letters, digits, spaces and &quot;-&quot;, not &quot;%2&quot;.</source>
        <translation>The gallery property %1 may hold only letters, digits, spaces and &quot;-&quot;, not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The gallery property %1 is not a font name: &quot;%2&quot;.</source>
        <translation>The gallery property %1 is not a font name: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The gallery property %1 must be an http, https, mailto or relative link, not &quot;%2&quot;.</source>
        <translation>The gallery property %1 must be an http, https, mailto or relative link, not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The gallery property %1 is not a file name: &quot;%2&quot;.</source>
        <translation>The gallery property %1 is not a file name: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The logo %1 is not a picture; choose a JPEG, PNG or GIF file.</source>
        <translation>The logo %1 is not a picture; choose a JPEG, PNG or GIF file.</translation>
    </message>
    <message>
        <source>The sound %1 is not an audio file the player can play; choose an MP3, OGG, WAV, M4A, FLAC or WebM file.</source>
        <translation>The sound %1 is not an audio file the player can play; choose an MP3, OGG, WAV, M4A, FLAC or WebM file.</translation>
    </message>
    <message>
        <source>The link of the picture %1 must be an http, https, mailto or relative link, not &quot;%2&quot;.</source>
        <translation>The link of the picture %1 must be an http, https, mailto or relative link, not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The logo %1 was not found; the gallery is published without it.</source>
        <translation>The logo %1 was not found; the gallery is published without it.</translation>
    </message>
    <message>
        <source>The sound %1 was not found; the gallery is published without it.</source>
        <translation>The sound %1 was not found; the gallery is published without it.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; would be written outside the publishing folder %2; nothing was published.</source>
        <translation>The file &quot;%1&quot; would be written outside the publishing folder %2; nothing was published.</translation>
    </message>
    <message>
        <source>Publishing would overwrite %1, a picture of this gallery; nothing was published. Choose another output folder or move the picture.</source>
        <translation>Publishing would overwrite %1, a picture of this gallery; nothing was published. Choose another output folder or move the picture.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; nothing was published.</source>
        <translation>%1 is not a regular file; nothing was published.</translation>
    </message>
    <message>
        <source>Can&apos;t keep a copy of the page %1 as %2; nothing was published.</source>
        <translation>Can&apos;t keep a copy of the page %1 as %2; nothing was published.</translation>
    </message>
    <message>
        <source>The page %1 was not made by tesra; it was kept as %2 before it was replaced.</source>
        <translation>The page %1 was not made by tesra; it was kept as %2 before it was replaced.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels: decoding it needs %3 MiB, more than the %4 MiB a picture may take.</source>
        <translation>The picture is %1 x %2 pixels: decoding it needs %3 MiB, more than the %4 MiB a picture may take.</translation>
    </message>
    <message>
        <source>The page %1 was not changed: its backup %2 could not be written.
%3</source>
        <translation>The page %1 was not changed: its backup %2 could not be written.
%3</translation>
    </message>
    <message>
        <source>The page as it was is kept in %1.</source>
        <translation>The page as it was is kept in %1.</translation>
    </message>
    <message>
        <source>The page %1 was put back as it was, from its backup %2.</source>
        <translation>The page %1 was put back as it was, from its backup %2.</translation>
    </message>
    <message>
        <source>The page %1 could not be put back from its backup %2:
%3</source>
        <translation>The page %1 could not be put back from its backup %2:
%3</translation>
    </message>
    <message>
        <source>These pictures are missing on disk, so nothing was published:
%1</source>
        <translation>These pictures are missing on disk, so nothing was published:
%1</translation>
    </message>
    <message>
        <source>The page %1 was changed while the gallery was published; it was left as it is. Publish again.</source>
        <translation>The page %1 was changed while the gallery was published; it was left as it is. Publish again.</translation>
    </message>
    <message>
        <source>unchanged, %1 of %2</source>
        <translation>unchanged, %1 of %2</translation>
    </message>
    <message>
        <source>The record of what was published could not be written, so the next run publishes everything again.</source>
        <translation>The record of what was published could not be written, so the next run publishes everything again.</translation>
    </message>
</context>
<context>
    <name>ImageAdvancedDlg</name>
    <message>
        <source>Images - Advanced settings</source>
        <translation>Images - Advanced settings</translation>
    </message>
    <message>
        <source>Image quality</source>
        <translation>Image quality</translation>
    </message>
    <message>
        <source>Transition time</source>
        <translation>Transition time</translation>
    </message>
    <message>
        <source>Segment transition delay</source>
        <translation>Segment transition delay</translation>
    </message>
    <message>
        <source>Z-Distance</source>
        <translation>Z-Distance</translation>
    </message>
    <message>
        <source>Segments distance</source>
        <translation>Segments distance</translation>
    </message>
    <message>
        <source>Transition type</source>
        <translation>Transition type</translation>
    </message>
    <message>
        <source>Number of seconds for each element to be turned</source>
        <translation>Number of seconds for each element to be turned</translation>
    </message>
    <message>
        <source>Number of seconds from one element starting to turn to the next element starting</source>
        <translation>Number of seconds from one element starting to turn to the next element starting</translation>
    </message>
    <message>
        <source>Segments are moving closer or further to the camera</source>
        <translation>Segments are moving closer or further to the camera</translation>
    </message>
    <message>
        <source>Distance between segments during transition</source>
        <translation>Distance between segments during transition</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
</context>
<context>
    <name>ImageView</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p{ white-space: pre-wrap; font-family:&apos;Tahoma;Lucida Grande&apos;; font-style:normal; font-weight:normal; font-size:16px; color:#999999; margin-top:0px; margin-left:0px; margin-bottom:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;font-size:28px;&quot;&gt;1) Drag&amp;amp;drop images or folders with images HERE to get started, or click &lt;img src=&quot;:/toolbar/add_24.png&quot; /&gt; &quot;Add images...&quot; button to find images on your computer.&lt;/p&gt;&lt;br&gt;&lt;p&gt;2) Add descriptions and set gallery properties &lt;img src=&quot;:/toolbar/prop_24.png&quot; /&gt;.&lt;br&gt;3) Publish your photo gallery to your server or to a local drive using &lt;img src=&quot;:/toolbar/publish_24.png&quot; /&gt; &quot;Publish gallery&quot; button.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p{ white-space: pre-wrap; font-family:&apos;Tahoma;Lucida Grande&apos;; font-style:normal; font-weight:normal; font-size:16px; color:#999999; margin-top:0px; margin-left:0px; margin-bottom:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;font-size:28px;&quot;&gt;1) Drag&amp;amp;drop images or folders with images HERE to get started, or click &lt;img src=&quot;:/toolbar/add_24.png&quot; /&gt; &quot;Add images...&quot; button to find images on your computer.&lt;/p&gt;&lt;br&gt;&lt;p&gt;2) Add descriptions and set gallery properties &lt;img src=&quot;:/toolbar/prop_24.png&quot; /&gt;.&lt;br&gt;3) Publish your photo gallery to your server or to a local drive using &lt;img src=&quot;:/toolbar/publish_24.png&quot; /&gt; &quot;Publish gallery&quot; button.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LocalFileManager</name>
    <message>
        <source>Can&apos;t create path</source>
        <translation>Can&apos;t create path</translation>
    </message>
    <message>
        <source>Can&apos;t create file</source>
        <translation>Can&apos;t create file</translation>
    </message>
    <message>
        <source>Error writing to file</source>
        <translation>Error writing to file</translation>
    </message>
    <message>
        <source>File not exists</source>
        <translation>File not exists</translation>
    </message>
    <message>
        <source>Error reading file</source>
        <translation>Error reading file</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Can&apos;t open file</translation>
    </message>
    <message>
        <source>Can&apos;t remove file</source>
        <translation>Can&apos;t remove file</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Headline</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraph</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>Add headline</source>
        <translation>Add headline</translation>
    </message>
    <message>
        <source>Add description</source>
        <translation>Add description</translation>
    </message>
    <message>
        <source>Target link</source>
        <translation>Target link</translation>
    </message>
    <message>
        <source>target</source>
        <translation>target</translation>
    </message>
    <message>
        <source>Segments:</source>
        <translation>Segments:</translation>
    </message>
    <message>
        <source>Publish Gallery</source>
        <translation>Publish Gallery</translation>
    </message>
    <message>
        <source>Add images to gallery</source>
        <translation>Add images to gallery</translation>
    </message>
    <message>
        <source>Add images from Picasa</source>
        <translation>Add images from Picasa</translation>
    </message>
    <message>
        <source>Delete selected images</source>
        <translation>Delete selected images</translation>
    </message>
    <message>
        <source>Move up selected images</source>
        <translation>Move up selected images</translation>
    </message>
    <message>
        <source>Move down selected images</source>
        <translation>Move down selected images</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items selected</source>
        <translation>
            <numerusform>%1 of %n items selected</numerusform>
            <numerusform>%1 of %n items selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n items</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n bytes</numerusform>
            <numerusform>%n bytes</numerusform>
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
        <translation>default</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;%1 builds animated image galleries for web pages: a slideshow whose pictures are cut into segments that turn in 3-D, published to a folder, an FTP server or an existing page.&lt;/p&gt;&lt;p&gt;Built with Qt %3, used under the GNU Lesser General Public License version 3.&lt;br&gt;Uses Crypto++, used under the Boost Software License 1.0.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;%1 builds animated image galleries for web pages: a slideshow whose pictures are cut into segments that turn in 3-D, published to a folder, an FTP server or an existing page.&lt;/p&gt;&lt;p&gt;Built with Qt %3, used under the GNU Lesser General Public License version 3.&lt;br&gt;Uses Crypto++, used under the Boost Software License 1.0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>These pictures are missing on disk, so nothing was published. Find them again or remove them from the gallery:
%1</source>
        <translation>These pictures are missing on disk, so nothing was published. Find them again or remove them from the gallery:
%1</translation>
    </message>
    <message>
        <source>These pictures are missing on disk:
%1

Publish the gallery without them this time? They stay in the project. Otherwise nothing is published.</source>
        <translation>These pictures are missing on disk:
%1

Publish the gallery without them this time? They stay in the project. Otherwise nothing is published.</translation>
    </message>
    <message>
        <source>Publishing was cancelled. The files written before that stay in %1, but the gallery there is incomplete: publish it again or remove them.</source>
        <translation>Publishing was cancelled. The files written before that stay in %1, but the gallery there is incomplete: publish it again or remove them.</translation>
    </message>
    <message>
        <source>Select one picture to describe it.</source>
        <translation>Select one picture to describe it.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Propert&amp;ies</source>
        <translation>Propert&amp;ies</translation>
    </message>
    <message>
        <source>&amp;Publish</source>
        <translation>&amp;Publish</translation>
    </message>
    <message>
        <source>&amp;Add images...</source>
        <translation>&amp;Add images...</translation>
    </message>
    <message>
        <source>Add images from &amp;folder...</source>
        <translation>Add images from &amp;folder...</translation>
    </message>
    <message>
        <source>Add images from Fl&amp;ickr...</source>
        <translation>Add images from Fl&amp;ickr...</translation>
    </message>
    <message>
        <source>Add images from Photo&amp;bucket...</source>
        <translation>Add images from Photo&amp;bucket...</translation>
    </message>
    <message>
        <source>Add images from Pi&amp;casa...</source>
        <translation>Add images from Pi&amp;casa...</translation>
    </message>
    <message>
        <source>&amp;Delete selected</source>
        <translation>&amp;Delete selected</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Move do&amp;wn</translation>
    </message>
    <message>
        <source>Rotate &amp;right</source>
        <translation>Rotate &amp;right</translation>
    </message>
    <message>
        <source>Rotate &amp;left</source>
        <translation>Rotate &amp;left</translation>
    </message>
    <message>
        <source>&amp;Caption</source>
        <translation>&amp;Caption</translation>
    </message>
    <message>
        <source>File &amp;name</source>
        <translation>File &amp;name</translation>
    </message>
    <message>
        <source>File &amp;size</source>
        <translation>File &amp;size</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Date</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>&amp;Ascending</translation>
    </message>
    <message>
        <source>D&amp;escending</source>
        <translation>D&amp;escending</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>A&amp;bout</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>About &amp;Qt</translation>
    </message>
    <message>
        <source>&amp;Gallery</source>
        <translation>&amp;Gallery</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Open &amp;recent</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Images</translation>
    </message>
    <message>
        <source>&amp;Sort by</source>
        <translation>&amp;Sort by</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>picture %1 of %2</source>
        <translation>picture %1 of %2</translation>
    </message>
    <message>
        <source>The gallery was published to %1.</source>
        <translation>The gallery was published to %1.</translation>
    </message>
    <message>
        <source>Publish e&amp;verything again</source>
        <translation>Publish e&amp;verything again</translation>
    </message>
    <message>
        <source>Re&amp;move pictures no longer in the gallery</source>
        <translation>Re&amp;move pictures no longer in the gallery</translation>
    </message>
</context>
<context>
    <name>NetworkFetch</name>
    <message>
        <source>No reply from %1 for %2 seconds</source>
        <translation>No reply from %1 for %2 seconds</translation>
    </message>
    <message>
        <source>The reply from %1 is larger than %2 MB</source>
        <translation>The reply from %1 is larger than %2 MB</translation>
    </message>
</context>
<context>
    <name>OnlineImport</name>
    <message>
        <source>Add URL to your flickr photostream, photoset or single photo.
For example, %1</source>
        <translation>Add URL to your flickr photostream, photoset or single photo.
For example, %1</translation>
    </message>
    <message>
        <source>Add URL to your photobucket album or single image.
For example, %1</source>
        <translation>Add URL to your photobucket album or single image.
For example, %1</translation>
    </message>
    <message>
        <source>Add URL to your picasa album or single image.
For example, %1</source>
        <translation>Add URL to your picasa album or single image.
For example, %1</translation>
    </message>
    <message>
        <source>Not supported URL</source>
        <translation>Not supported URL</translation>
    </message>
</context>
<context>
    <name>PageEditor</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Unable to open file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The page is not valid %1 throughout; it would change in other places too.</source>
        <translation>The page is not valid %1 throughout; it would change in other places too.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Tesra publishing error</source>
        <translation>Tesra publishing error</translation>
    </message>
    <message>
        <source>Unable to open file&quot;%1&quot;</source>
        <translation>Unable to open file&quot;%1&quot;</translation>
    </message>
    <message>
        <source>The backup does not match the page.</source>
        <translation>The backup does not match the page.</translation>
    </message>
    <message>
        <source>Error writing to file &quot;%1&quot;</source>
        <translation>Error writing to file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The page is unchanged; its backup is &quot;%1&quot;.</source>
        <translation>The page is unchanged; its backup is &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PasswordStore</name>
    <message>
        <source>The keyring did not answer within %1 seconds</source>
        <translation>The keyring did not answer within %1 seconds</translation>
    </message>
    <message>
        <source>The keyring failed: %1</source>
        <translation>The keyring failed: %1</translation>
    </message>
</context>
<context>
    <name>PhotobucketHosting</name>
    <message>
        <source>Invalid url</source>
        <translation>Invalid url</translation>
    </message>
    <message>
        <source>Image not found</source>
        <translation>Image not found</translation>
    </message>
</context>
<context>
    <name>PicasaHosting</name>
    <message>
        <source>Invalid url</source>
        <translation>Invalid url</translation>
    </message>
    <message>
        <source>Not a photo feed</source>
        <translation>Not a photo feed</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>ProjectFlow</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... and %n more</numerusform>
            <numerusform>... and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>New gallery</source>
        <translation>New gallery</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>Save changes to %1 before closing?</translation>
    </message>
    <message>
        <source>Open Gallery</source>
        <translation>Open Gallery</translation>
    </message>
    <message>
        <source>Image gallery (*.%1)</source>
        <translation>Image gallery (*.%1)</translation>
    </message>
    <message>
        <source>Can&apos;t open the gallery %1
%2</source>
        <translation>Can&apos;t open the gallery %1
%2</translation>
    </message>
    <message>
        <source>The gallery %1 could not be read completely
%2</source>
        <translation>The gallery %1 could not be read completely
%2</translation>
    </message>
    <message>
        <source>These pictures of the gallery are missing on disk. They stay in the list with their texts, but the gallery cannot be published until they are found again or removed:
%1</source>
        <translation>These pictures of the gallery are missing on disk. They stay in the list with their texts, but the gallery cannot be published until they are found again or removed:
%1</translation>
    </message>
    <message>
        <source>Can&apos;t save the gallery to %1
%2</source>
        <translation>Can&apos;t save the gallery to %1
%2</translation>
    </message>
    <message>
        <source>Save Gallery as...</source>
        <translation>Save Gallery as...</translation>
    </message>
</context>
<context>
    <name>PropDlg</name>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>UpDown</source>
        <translation>UpDown</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publish</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Slide Show title</source>
        <translation>Slide Show title</translation>
    </message>
    <message>
        <source>Show shadow</source>
        <translation>Show shadow</translation>
    </message>
    <message>
        <source>Show controls</source>
        <translation>Show controls</translation>
    </message>
    <message>
        <source>Auto Loop</source>
        <translation>Auto Loop</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Change loading frame</source>
        <translation>Change loading frame</translation>
    </message>
    <message>
        <source>Loading color</source>
        <translation>Loading color</translation>
    </message>
    <message>
        <source>Show logo</source>
        <translation>Show logo</translation>
    </message>
    <message>
        <source>Standard Logo</source>
        <translation>Standard Logo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Play audio file</source>
        <translation>Play audio file</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>No sound</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Image size</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Custom size</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source>Number of segments (default)</source>
        <translation>Number of segments (default)</translation>
    </message>
    <message>
        <source>Rotation direction (default)</source>
        <translation>Rotation direction (default)</translation>
    </message>
    <message>
        <source>Delay between rotations</source>
        <translation>Delay between rotations</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>Target link (default)</source>
        <translation>Target link (default)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Advanced...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Show descriptions</source>
        <translation>Show descriptions</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Headline</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraph</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Normal color</source>
        <translation>Normal color</translation>
    </message>
    <message>
        <source>Hover color</source>
        <translation>Hover color</translation>
    </message>
    <message>
        <source>Publishing method:</source>
        <translation>Publishing method:</translation>
    </message>
    <message>
        <source>Publish to folder:</source>
        <translation>Publish to folder:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Index file name</source>
        <translation>Index file name</translation>
    </message>
    <message>
        <source>Publish to FTP server</source>
        <translation>Publish to FTP server</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>FTP Folder</source>
        <translation>FTP Folder</translation>
    </message>
    <message>
        <source>The folder is created on the server when it does not exist.</source>
        <translation>The folder is created on the server when it does not exist.</translation>
    </message>
    <message>
        <source>Insert to page</source>
        <translation>Insert to page</translation>
    </message>
    <message>
        <source>Open HTML page</source>
        <translation>Open HTML page</translation>
    </message>
    <message>
        <source>Choose the place for the gallery in your page.</source>
        <translation>Choose the place for the gallery in your page.</translation>
    </message>
    <message>
        <source>The page dialog is not available yet.</source>
        <translation>The page dialog is not available yet.</translation>
    </message>
    <message>
        <source>Open web-page after publishing</source>
        <translation>Open web-page after publishing</translation>
    </message>
    <message>
        <source>HTML object ID</source>
        <translation>HTML object ID</translation>
    </message>
    <message>
        <source>Publish gallery</source>
        <translation>Publish gallery</translation>
    </message>
    <message>
        <source>Gallery properties</source>
        <translation>Gallery properties</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Browse for folder</translation>
    </message>
    <message>
        <source>Select one image</source>
        <translation>Select one image</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png *.gif)</source>
        <translation>Images (*.jpg *.png *.gif)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 files (*.mp3)</translation>
    </message>
    <message>
        <source>Select one html page to open</source>
        <translation>Select one html page to open</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm)</source>
        <translation>HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>Choose the FTP location to publish to.</source>
        <translation>Choose the FTP location to publish to.</translation>
    </message>
    <message>
        <source>Turn pictures upright by their camera orientation</source>
        <translation>Turn pictures upright by their camera orientation</translation>
    </message>
    <message>
        <source>The logo file %1 no longer exists. The gallery keeps it until you choose another file or switch the logo off.</source>
        <translation>The logo file %1 no longer exists. The gallery keeps it until you choose another file or switch the logo off.</translation>
    </message>
    <message>
        <source>The sound file %1 no longer exists. The gallery keeps it until you choose another file or switch the sound off.</source>
        <translation>The sound file %1 no longer exists. The gallery keeps it until you choose another file or switch the sound off.</translation>
    </message>
    <message>
        <source>The image width and height must be whole numbers from %1 to %2 pixels.</source>
        <translation>The image width and height must be whole numbers from %1 to %2 pixels.</translation>
    </message>
    <message>
        <source>Show position dots</source>
        <translation>Show position dots</translation>
    </message>
    <message>
        <source>Full screen button</source>
        <translation>Full screen button</translation>
    </message>
    <message>
        <source>Picture follows a swipe or drag</source>
        <translation>Picture follows a swipe or drag</translation>
    </message>
</context>
<context>
    <name>PublishTarget</name>
    <message>
        <source>Unknown protocol &quot;%1&quot; for the server %2.</source>
        <translation>Unknown protocol &quot;%1&quot; for the server %2.</translation>
    </message>
</context>
<context>
    <name>RemoteImage</name>
    <message>
        <source>Invalid data or unsupported image format</source>
        <translation>Invalid data or unsupported image format</translation>
    </message>
    <message>
        <source>HTTP status code %1 %2</source>
        <translation>HTTP status code %1 %2</translation>
    </message>
    <message>
        <source>Can&apos;t save image to the file</source>
        <translation>Can&apos;t save image to the file</translation>
    </message>
</context>
<context>
    <name>SftpFileManager</name>
    <message>
        <source>no such file or directory</source>
        <translation>no such file or directory</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>a file of that name exists</source>
        <translation>a file of that name exists</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>the server refused</source>
        <translation>the server refused</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>Host %1 not found</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>Connection refused to host %1</translation>
    </message>
    <message>
        <source>Connection to %1 failed: %2</source>
        <translation>Connection to %1 failed: %2</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 second</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>The SFTP server %1 stopped answering: no progress for %2</source>
        <translation>The SFTP server %1 stopped answering: no progress for %2</translation>
    </message>
    <message>
        <source>Connecting to %1 failed: out of memory</source>
        <translation>Connecting to %1 failed: out of memory</translation>
    </message>
    <message>
        <source>Connecting to %1 failed: %2</source>
        <translation>Connecting to %1 failed: %2</translation>
    </message>
    <message>
        <source>Connecting to %1 failed: the server showed no host key</source>
        <translation>Connecting to %1 failed: the server showed no host key</translation>
    </message>
    <message>
        <source>Connecting to %1 failed: the server&apos;s host key could not be read</source>
        <translation>Connecting to %1 failed: the server&apos;s host key could not be read</translation>
    </message>
    <message>
        <source>WARNING: the host key of the SFTP server %1 has changed!
It is now %2 %3. Someone may be listening in between; publishing stopped.</source>
        <translation>WARNING: the host key of the SFTP server %1 has changed!
It is now %2 %3. Someone may be listening in between; publishing stopped.</translation>
    </message>
    <message>
        <source>The host key of the SFTP server %1 is not trusted yet:
%2 %3</source>
        <translation>The host key of the SFTP server %1 is not trusted yet:
%2 %3</translation>
    </message>
    <message>
        <source>Login to %1 failed: %2</source>
        <translation>Login to %1 failed: %2</translation>
    </message>
    <message>
        <source>Login to %1 failed: the server refused the user name or password</source>
        <translation>Login to %1 failed: the server refused the user name or password</translation>
    </message>
    <message>
        <source>The server %1 offers no SFTP: %2</source>
        <translation>The server %1 offers no SFTP: %2</translation>
    </message>
    <message>
        <source>The SFTP server %1 did not say where the login lands: %2</source>
        <translation>The SFTP server %1 did not say where the login lands: %2</translation>
    </message>
    <message>
        <source>The SFTP location %1 has no user name</source>
        <translation>The SFTP location %1 has no user name</translation>
    </message>
    <message>
        <source>Can&apos;t create path</source>
        <translation>Can&apos;t create path</translation>
    </message>
    <message>
        <source>Creating directory &quot;%1&quot; failed: %2</source>
        <translation>Creating directory &quot;%1&quot; failed: %2</translation>
    </message>
    <message>
        <source>Uploading file &quot;%1&quot; failed: %2</source>
        <translation>Uploading file &quot;%1&quot; failed: %2</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Can&apos;t open file</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Can&apos;t read file</translation>
    </message>
    <message>
        <source>Can&apos;t list folder</source>
        <translation>Can&apos;t list folder</translation>
    </message>
    <message>
        <source>Can&apos;t remove file</source>
        <translation>Can&apos;t remove file</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>The file is too large</translation>
    </message>
</context>
<context>
    <name>TrustDialog</name>
    <message>
        <source>Server identity changed</source>
        <translation>Server identity changed</translation>
    </message>
    <message>
        <source>WARNING: the certificate of %1 has changed!</source>
        <translation>WARNING: the certificate of %1 has changed!</translation>
    </message>
    <message>
        <source>WARNING: the host key of %1 has changed!</source>
        <translation>WARNING: the host key of %1 has changed!</translation>
    </message>
    <message>
        <source>This is not the identity you trusted for this server before. Someone may be intercepting the connection to read your password and change what you publish. Trust it only if the server&apos;s owner confirms the new fingerprint below.</source>
        <translation>This is not the identity you trusted for this server before. Someone may be intercepting the connection to read your password and change what you publish. Trust it only if the server&apos;s owner confirms the new fingerprint below.</translation>
    </message>
    <message>
        <source>Untrusted server</source>
        <translation>Untrusted server</translation>
    </message>
    <message>
        <source>The certificate of %1 is not vouched for by any authority on this computer.</source>
        <translation>The certificate of %1 is not vouched for by any authority on this computer.</translation>
    </message>
    <message>
        <source>The host key of %1 has not been seen before.</source>
        <translation>The host key of %1 has not been seen before.</translation>
    </message>
    <message>
        <source>Compare the fingerprint below with the one your hosting provider gives. If they match, trust it for this server and publish; it will not be asked again.</source>
        <translation>Compare the fingerprint below with the one your hosting provider gives. If they match, trust it for this server and publish; it will not be asked again.</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>Issuer:</source>
        <translation>Issuer:</translation>
    </message>
    <message>
        <source>Valid:</source>
        <translation>Valid:</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Key type:</source>
        <translation>Key type:</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>SHA-256 fingerprint:</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Trust the new identity</translation>
    </message>
    <message>
        <source>Trust and publish</source>
        <translation>Trust and publish</translation>
    </message>
    <message>
        <source>The server&apos;s owner confirmed this new fingerprint</source>
        <translation>The server&apos;s owner confirmed this new fingerprint</translation>
    </message>
</context>
</TS>
