<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AddPicturesFlow</name>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Select one or more images to open</source>
        <translation>Choisir une ou plusieurs images à ouvrir</translation>
    </message>
    <message>
        <source>Select folder with images</source>
        <translation>Choisir un dossier d’images</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the gallery</source>
        <translation>
            <numerusform>%n déjà dans la galerie</numerusform>
            <numerusform>%n déjà dans la galerie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddUrlDlg</name>
    <message>
        <source>Add images from URL</source>
        <translation>Ajouter des images depuis une URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Number of photos</source>
        <translation>Nombre de photos</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DownloadFlow</name>
    <message>
        <source>Loading images</source>
        <translation>Chargement des images</translation>
    </message>
    <message>
        <source>Can&apos;t download image %1</source>
        <translation>Impossible de télécharger l’image %1</translation>
    </message>
    <message>
        <source>Skip this image?</source>
        <translation>Ignorer cette image ?</translation>
    </message>
</context>
<context>
    <name>ExpGalleryDlg</name>
    <message>
        <source>Page structure</source>
        <translation>Structure de la page</translation>
    </message>
    <message>
        <source>Selection color</source>
        <translation>Couleur de sélection</translation>
    </message>
    <message>
        <source>Click inside the page to select where you want your gallery to appear</source>
        <translation>Cliquez dans la page pour choisir où la galerie doit apparaître</translation>
    </message>
    <message>
        <source>Insert before</source>
        <translation>Insérer avant</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Unable to open file&quot;%1&quot;</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Insert the gallery into %1</source>
        <translation>Insérer la galerie dans %1</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>This publishing target cannot read files back</source>
        <translation>Cette destination de publication ne peut pas relire de fichiers</translation>
    </message>
    <message>
        <source>This publishing target cannot remove files</source>
        <translation>Cette destination de publication ne peut pas supprimer de fichiers</translation>
    </message>
    <message>
        <source>This publishing target cannot list folders</source>
        <translation>Cette destination de publication ne peut pas lister de dossiers</translation>
    </message>
</context>
<context>
    <name>FlickrPhotoset</name>
    <message>
        <source>Invalid url</source>
        <translation>URL non valide</translation>
    </message>
    <message>
        <source>API key not found</source>
        <translation>Clé d&apos;API introuvable</translation>
    </message>
    <message>
        <source>User ID not found</source>
        <translation>Identifiant d&apos;utilisateur introuvable</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Erreur %1 : %2</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>FTP names and passwords cannot contain line breaks</source>
        <translation>Les noms et mots de passe FTP ne peuvent pas contenir de saut de ligne</translation>
    </message>
    <message>
        <source>Not connected to an FTP server</source>
        <translation>Pas de connexion à un serveur FTP</translation>
    </message>
    <message>
        <source>The FTP server %1 sent an invalid reply</source>
        <translation>Le serveur FTP %1 a envoyé une réponse non valide</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>Hôte %1 introuvable</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>Connexion refusée par l’hôte %1</translation>
    </message>
    <message>
        <source>Connection to %1 failed: %2</source>
        <translation>La connexion à %1 a échoué : %2</translation>
    </message>
    <message>
        <source>The FTP server %1 closed the connection during the upload of &quot;%2&quot;</source>
        <translation>Le serveur FTP %1 a fermé la connexion pendant l’envoi de « %2 »</translation>
    </message>
    <message>
        <source>The FTP server %1 closed the connection</source>
        <translation>Le serveur FTP %1 a fermé la connexion</translation>
    </message>
    <message>
        <source>The certificate of the FTP server %1 is not trusted:
%2</source>
        <translation>Le certificat du serveur FTP %1 n’est pas digne de confiance :
%2</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2</source>
        <translation>La connexion sécurisée à %1 a échoué : %2</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>The upload of &quot;%1&quot; to %2 stalled: no progress for %3</source>
        <translation>L’envoi de « %1 » vers %2 est bloqué : aucun progrès depuis %3</translation>
    </message>
    <message>
        <source>The FTP server %1 did not answer within %2</source>
        <translation>Le serveur FTP %1 n’a pas répondu en %2</translation>
    </message>
    <message>
        <source>Connecting to %1 failed:</source>
        <translation>La connexion à %1 a échoué :</translation>
    </message>
    <message>
        <source>The FTP server %1 does not offer TLS:</source>
        <translation>Le serveur FTP %1 ne propose pas TLS :</translation>
    </message>
    <message>
        <source>The FTP server %1 refused to protect the transfers:</source>
        <translation>Le serveur FTP %1 a refusé de protéger les transferts :</translation>
    </message>
    <message>
        <source>Login failed:</source>
        <translation>Échec de la connexion :</translation>
    </message>
    <message>
        <source>Changing directory to &quot;%1&quot; failed:</source>
        <translation>Impossible d’aller dans le dossier « %1 » :</translation>
    </message>
    <message>
        <source>Creating directory &quot;%1&quot; failed:</source>
        <translation>Impossible de créer le dossier « %1 » :</translation>
    </message>
    <message>
        <source>Uploading file &quot;%1&quot; failed:</source>
        <translation>L’envoi du fichier « %1 » a échoué :</translation>
    </message>
    <message>
        <source>The source of &quot;%1&quot; cannot be read</source>
        <translation>La source de « %1 » est illisible</translation>
    </message>
    <message>
        <source>Could not open the data connection to %1: %2</source>
        <translation>Impossible d’ouvrir la connexion de données vers %1 : %2</translation>
    </message>
    <message>
        <source>The source of &quot;%1&quot; went away</source>
        <translation>La source de « %1 » a disparu</translation>
    </message>
    <message>
        <source>Reading the source of &quot;%1&quot; failed: %2</source>
        <translation>La lecture de la source de « %1 » a échoué : %2</translation>
    </message>
    <message>
        <source>The FTP server %1 ended the upload of &quot;%2&quot; before all data was sent</source>
        <translation>Le serveur FTP %1 a terminé l’envoi de « %2 » avant la fin des données</translation>
    </message>
    <message>
        <source>The FTP server %1 sent a reply of more than %2 lines or %3 KB; the connection was closed</source>
        <translation>Le serveur FTP %1 a envoyé une réponse de plus de %2 lignes ou %3 Ko ; la connexion a été fermée</translation>
    </message>
    <message>
        <source>The FTP server %1 did not complete its reply within %2</source>
        <translation>Le serveur FTP %1 n’a pas terminé sa réponse en %2</translation>
    </message>
    <message>
        <source>Downloading file &quot;%1&quot; failed:</source>
        <translation>Le téléchargement du fichier « %1 » a échoué :</translation>
    </message>
    <message>
        <source>Deleting file &quot;%1&quot; failed:</source>
        <translation>La suppression du fichier « %1 » a échoué :</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; on %2 is larger than %3 bytes</source>
        <translation>Le fichier « %1 » sur %2 dépasse %3 octets</translation>
    </message>
    <message>
        <source>Asking for the current directory failed:</source>
        <translation>La demande du répertoire courant a échoué :</translation>
    </message>
</context>
<context>
    <name>FtpFileManager</name>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
</context>
<context>
    <name>FtpManager</name>
    <message>
        <source>FTP Location Manager</source>
        <translation>Gestionnaire d’emplacements FTP</translation>
    </message>
    <message>
        <source>Ftp location</source>
        <translation>Emplacement FTP</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Nom de l’emplacement</translation>
    </message>
    <message>
        <source>FTP Server</source>
        <translation>Serveur FTP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Passive mode</source>
        <translation>Mode passif</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Test FTP location</source>
        <translation>Tester l’emplacement</translation>
    </message>
    <message>
        <source>New location</source>
        <translation>Nouvel emplacement</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Unable to connect to the FTP server</source>
        <translation>Impossible de se connecter au serveur FTP</translation>
    </message>
    <message>
        <source>Connection ok</source>
        <translation>Connexion réussie</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>Keep passwords in the system keyring when there is one</source>
        <translation>Conserver les mots de passe dans le trousseau du système s&apos;il y en a un</translation>
    </message>
    <message>
        <source>FTPS (explicit TLS)</source>
        <translation>FTPS (TLS explicite)</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>No file name given</source>
        <translation>Aucun nom de fichier indiqué</translation>
    </message>
    <message>
        <source>Unsupported project version</source>
        <translation>Version de projet non prise en charge</translation>
    </message>
    <message>
        <source>This file is not a tesra project.</source>
        <translation>Ce fichier n&apos;est pas un projet tesra.</translation>
    </message>
    <message>
        <source>The settings are nested more than %1 levels deep; this is not a tesra project.</source>
        <translation>Les réglages sont imbriqués sur plus de %1 niveaux ; ce n&apos;est pas un projet tesra.</translation>
    </message>
</context>
<context>
    <name>GalleryCommand</name>
    <message>
        <source>Add pictures</source>
        <translation>Ajouter des images</translation>
    </message>
    <message>
        <source>Remove pictures</source>
        <translation>Retirer des images</translation>
    </message>
    <message>
        <source>Move pictures</source>
        <translation>Déplacer les images</translation>
    </message>
    <message>
        <source>Sort pictures</source>
        <translation>Trier les images</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <source>Edit headline</source>
        <translation>Modifier le titre</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Modifier la description</translation>
    </message>
    <message>
        <source>Change effect</source>
        <translation>Changer l’effet</translation>
    </message>
    <message>
        <source>Change segments</source>
        <translation>Changer les segments</translation>
    </message>
    <message>
        <source>Change link target</source>
        <translation>Changer la cible du lien</translation>
    </message>
    <message>
        <source>Edit link</source>
        <translation>Modifier le lien</translation>
    </message>
    <message>
        <source>Change properties</source>
        <translation>Changer les propriétés</translation>
    </message>
</context>
<context>
    <name>GalleryExport</name>
    <message>
        <source>The gallery property %1 must be a whole number, not &quot;%2&quot;.</source>
        <translation>La propriété %1 de la galerie doit être un nombre entier, pas « %2 ».</translation>
    </message>
    <message>
        <source>The gallery property %1 must be a number, not &quot;%2&quot;.</source>
        <translation>La propriété %1 de la galerie doit être un nombre, pas « %2 ».</translation>
    </message>
    <message>
        <source>The gallery number &quot;%1&quot; may hold only letters, digits, &quot;-&quot; and &quot;_&quot;.</source>
        <translation>Le numéro de galerie « %1 » ne peut contenir que des lettres, des chiffres, « - » et « _ ».</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>Le jeu de caractères « %1 » est inconnu.</translation>
    </message>
    <message>
        <source>Exporting engine</source>
        <translation>Export du lecteur</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Impossible d’ouvrir le fichier</translation>
    </message>
    <message>
        <source>Invalid template</source>
        <translation>Modèle non valide</translation>
    </message>
    <message>
        <source>Index file not specified</source>
        <translation>Fichier d’index non indiqué</translation>
    </message>
    <message>
        <source>Exporting images</source>
        <translation>Export des images</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Error processing file</source>
        <translation>Erreur lors du traitement du fichier</translation>
    </message>
    <message>
        <source>No image writer for this file type</source>
        <translation>Aucun encodeur d’image pour ce type de fichier</translation>
    </message>
    <message>
        <source>Can&apos;t load image</source>
        <translation>Impossible de charger l’image</translation>
    </message>
    <message>
        <source>The image size %1 x %2 is not valid: width and height must be between 1 and %3 pixels.</source>
        <translation>La taille d&apos;image %1 x %2 n&apos;est pas valide : la largeur et la hauteur doivent être comprises entre 1 et %3 pixels.</translation>
    </message>
    <message>
        <source>The gallery property %1 must be a colour such as #ff8800, not &quot;%2&quot;.</source>
        <translation>La propriété de galerie %1 doit être une couleur comme #ff8800, et non « %2 ».</translation>
    </message>
    <message>
        <source>The gallery property %1 must be true or false, not &quot;%2&quot;.</source>
        <translation>La propriété de galerie %1 doit valoir true ou false, et non « %2 ».</translation>
    </message>
    <message>
        <source>The gallery property %1 may hold only letters, digits, spaces and &quot;-&quot;, not &quot;%2&quot;.</source>
        <translation>La propriété de galerie %1 ne peut contenir que des lettres, des chiffres, des espaces et « - », et non « %2 ».</translation>
    </message>
    <message>
        <source>The gallery property %1 is not a font name: &quot;%2&quot;.</source>
        <translation>La propriété de galerie %1 n&apos;est pas un nom de police : « %2 ».</translation>
    </message>
    <message>
        <source>The gallery property %1 must be an http, https, mailto or relative link, not &quot;%2&quot;.</source>
        <translation>La propriété de galerie %1 doit être un lien http, https, mailto ou relatif, et non « %2 ».</translation>
    </message>
    <message>
        <source>The gallery property %1 is not a file name: &quot;%2&quot;.</source>
        <translation>La propriété de galerie %1 n&apos;est pas un nom de fichier : « %2 ».</translation>
    </message>
    <message>
        <source>The logo %1 is not a picture; choose a JPEG, PNG or GIF file.</source>
        <translation>Le logo %1 n&apos;est pas une image ; choisissez un fichier JPEG, PNG ou GIF.</translation>
    </message>
    <message>
        <source>The sound %1 is not an audio file the player can play; choose an MP3, OGG, WAV, M4A, FLAC or WebM file.</source>
        <translation>Le son %1 n&apos;est pas un fichier audio que le lecteur peut lire ; choisissez un fichier MP3, OGG, WAV, M4A, FLAC ou WebM.</translation>
    </message>
    <message>
        <source>The link of the picture %1 must be an http, https, mailto or relative link, not &quot;%2&quot;.</source>
        <translation>Le lien de l&apos;image %1 doit être un lien http, https, mailto ou relatif, et non « %2 ».</translation>
    </message>
    <message>
        <source>The logo %1 was not found; the gallery is published without it.</source>
        <translation>Le logo %1 est introuvable ; la galerie est publiée sans lui.</translation>
    </message>
    <message>
        <source>The sound %1 was not found; the gallery is published without it.</source>
        <translation>Le son %1 est introuvable ; la galerie est publiée sans lui.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; would be written outside the publishing folder %2; nothing was published.</source>
        <translation>Le fichier « %1 » serait écrit en dehors du dossier de publication %2 ; rien n&apos;a été publié.</translation>
    </message>
    <message>
        <source>Publishing would overwrite %1, a picture of this gallery; nothing was published. Choose another output folder or move the picture.</source>
        <translation>La publication écraserait %1, une image de cette galerie ; rien n&apos;a été publié. Choisissez un autre dossier de sortie ou déplacez l&apos;image.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; nothing was published.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire ; rien n&apos;a été publié.</translation>
    </message>
    <message>
        <source>Can&apos;t keep a copy of the page %1 as %2; nothing was published.</source>
        <translation>Impossible de conserver une copie de la page %1 sous %2 ; rien n&apos;a été publié.</translation>
    </message>
    <message>
        <source>The page %1 was not made by tesra; it was kept as %2 before it was replaced.</source>
        <translation>La page %1 n&apos;a pas été créée par tesra ; elle a été conservée sous %2 avant d&apos;être remplacée.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels: decoding it needs %3 MiB, more than the %4 MiB a picture may take.</source>
        <translation>L&apos;image fait %1 x %2 pixels : son décodage nécessite %3 Mio, plus que les %4 Mio permis pour une image.</translation>
    </message>
    <message>
        <source>The page %1 was not changed: its backup %2 could not be written.
%3</source>
        <translation>La page %1 n’a pas été modifiée : sa copie de sauvegarde %2 n’a pas pu être écrite.
%3</translation>
    </message>
    <message>
        <source>The page as it was is kept in %1.</source>
        <translation>La page telle qu’elle était est conservée dans %1.</translation>
    </message>
    <message>
        <source>The page %1 was put back as it was, from its backup %2.</source>
        <translation>La page %1 a été remise dans son état précédent depuis sa copie de sauvegarde %2.</translation>
    </message>
    <message>
        <source>The page %1 could not be put back from its backup %2:
%3</source>
        <translation>La page %1 n’a pas pu être restaurée depuis sa copie de sauvegarde %2 :
%3</translation>
    </message>
    <message>
        <source>These pictures are missing on disk, so nothing was published:
%1</source>
        <translation>Ces images sont introuvables sur le disque, rien n’a donc été publié :
%1</translation>
    </message>
    <message>
        <source>The page %1 was changed while the gallery was published; it was left as it is. Publish again.</source>
        <translation>La page %1 a été modifiée pendant la publication de la galerie ; elle est laissée telle quelle. Publiez à nouveau.</translation>
    </message>
    <message>
        <source>unchanged, %1 of %2</source>
        <translation>inchangées, %1 sur %2</translation>
    </message>
    <message>
        <source>The record of what was published could not be written, so the next run publishes everything again.</source>
        <translation>Le relevé de ce qui a été publié n’a pas pu être écrit : la prochaine publication republiera tout.</translation>
    </message>
</context>
<context>
    <name>ImageAdvancedDlg</name>
    <message>
        <source>Images - Advanced settings</source>
        <translation>Images – Réglages avancés</translation>
    </message>
    <message>
        <source>Image quality</source>
        <translation>Qualité d’image</translation>
    </message>
    <message>
        <source>Transition time</source>
        <translation>Durée de transition</translation>
    </message>
    <message>
        <source>Segment transition delay</source>
        <translation>Délai entre les segments</translation>
    </message>
    <message>
        <source>Z-Distance</source>
        <translation>Distance Z</translation>
    </message>
    <message>
        <source>Segments distance</source>
        <translation>Écart des segments</translation>
    </message>
    <message>
        <source>Transition type</source>
        <translation>Type de transition</translation>
    </message>
    <message>
        <source>Number of seconds for each element to be turned</source>
        <translation>Nombre de secondes pour faire tourner chaque élément</translation>
    </message>
    <message>
        <source>Number of seconds from one element starting to turn to the next element starting</source>
        <translation>Nombre de secondes entre le début de rotation d’un élément et celui du suivant</translation>
    </message>
    <message>
        <source>Segments are moving closer or further to the camera</source>
        <translation>Les segments se rapprochent ou s’éloignent de la caméra</translation>
    </message>
    <message>
        <source>Distance between segments during transition</source>
        <translation>Écart entre les segments pendant la transition</translation>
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
        <translation>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p{ white-space: pre-wrap; font-family:&apos;Tahoma;Lucida Grande&apos;; font-style:normal; font-weight:normal; font-size:16px; color:#999999; margin-top:0px; margin-left:0px; margin-bottom:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;font-size:28px;&quot;&gt;1) Pour commencer, faites glisser ICI des images ou des dossiers d’images, ou cliquez sur le bouton &lt;img src=&quot;:/toolbar/add_24.png&quot; /&gt; « Ajouter des images... » pour chercher des images sur votre ordinateur.&lt;/p&gt;&lt;br&gt;&lt;p&gt;2) Ajoutez des descriptions et réglez les propriétés de la galerie &lt;img src=&quot;:/toolbar/prop_24.png&quot; /&gt;.&lt;br&gt;3) Publiez votre galerie sur votre serveur ou sur un disque local avec le bouton &lt;img src=&quot;:/toolbar/publish_24.png&quot; /&gt; « Publier la galerie ».&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LocalFileManager</name>
    <message>
        <source>Can&apos;t create path</source>
        <translation>Impossible de créer le chemin</translation>
    </message>
    <message>
        <source>Can&apos;t create file</source>
        <translation>Impossible de créer le fichier</translation>
    </message>
    <message>
        <source>Error writing to file</source>
        <translation>Erreur d’écriture dans le fichier</translation>
    </message>
    <message>
        <source>File not exists</source>
        <translation>Le fichier n’existe pas</translation>
    </message>
    <message>
        <source>Error reading file</source>
        <translation>Erreur de lecture du fichier</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Impossible d’ouvrir le fichier</translation>
    </message>
    <message>
        <source>Can&apos;t remove file</source>
        <translation>Impossible de supprimer le fichier</translation>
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
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Add headline</source>
        <translation>Ajouter un titre</translation>
    </message>
    <message>
        <source>Add description</source>
        <translation>Ajouter une description</translation>
    </message>
    <message>
        <source>Target link</source>
        <translation>Lien cible</translation>
    </message>
    <message>
        <source>target</source>
        <translation>cible</translation>
    </message>
    <message>
        <source>Segments:</source>
        <translation>Segments :</translation>
    </message>
    <message>
        <source>Publish Gallery</source>
        <translation>Publier la galerie</translation>
    </message>
    <message>
        <source>Add images to gallery</source>
        <translation>Ajouter des images à la galerie</translation>
    </message>
    <message>
        <source>Add images from Picasa</source>
        <translation>Ajouter des images de Picasa</translation>
    </message>
    <message>
        <source>Delete selected images</source>
        <translation>Supprimer les images sélectionnées</translation>
    </message>
    <message>
        <source>Move up selected images</source>
        <translation>Monter les images sélectionnées</translation>
    </message>
    <message>
        <source>Move down selected images</source>
        <translation>Descendre les images sélectionnées</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items selected</source>
        <translation>
            <numerusform>Sélection : %1 sur %n</numerusform>
            <numerusform>Sélection : %1 sur %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>Images : %n</numerusform>
            <numerusform>Images : %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n octet(s)</numerusform>
            <numerusform>%n octet(s)</numerusform>
        </translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;%1 builds animated image galleries for web pages: a slideshow whose pictures are cut into segments that turn in 3-D, published to a folder, an FTP server or an existing page.&lt;/p&gt;&lt;p&gt;Built with Qt %3, used under the GNU Lesser General Public License version 3.&lt;br&gt;Uses Crypto++, used under the Boost Software License 1.0.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;%1 crée des galeries d’images animées pour les pages web : un diaporama dont les images sont découpées en segments qui tournent en 3D, publié dans un dossier, sur un serveur FTP ou dans une page existante.&lt;/p&gt;&lt;p&gt;Conçu avec Qt %3, utilisé selon la GNU Lesser General Public License version 3.&lt;br&gt;Utilise Crypto++, selon la Boost Software License 1.0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>These pictures are missing on disk, so nothing was published. Find them again or remove them from the gallery:
%1</source>
        <translation>Ces images sont introuvables sur le disque, rien n’a donc été publié. Retrouvez-les ou retirez-les de la galerie :
%1</translation>
    </message>
    <message>
        <source>These pictures are missing on disk:
%1

Publish the gallery without them this time? They stay in the project. Otherwise nothing is published.</source>
        <translation>Ces images sont introuvables sur le disque :
%1

Publier la galerie sans elles cette fois-ci ? Elles restent dans le projet. Sinon, rien n’est publié.</translation>
    </message>
    <message>
        <source>Publishing was cancelled. The files written before that stay in %1, but the gallery there is incomplete: publish it again or remove them.</source>
        <translation>La publication a été annulée. Les fichiers écrits jusque-là restent dans %1, mais la galerie y est incomplète : publiez-la à nouveau ou supprimez-les.</translation>
    </message>
    <message>
        <source>Select one picture to describe it.</source>
        <translation>Sélectionnez une image pour la décrire.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Propert&amp;ies</source>
        <translation>&amp;Propriétés</translation>
    </message>
    <message>
        <source>&amp;Publish</source>
        <translation>P&amp;ublier</translation>
    </message>
    <message>
        <source>&amp;Add images...</source>
        <translation>&amp;Ajouter des images...</translation>
    </message>
    <message>
        <source>Add images from &amp;folder...</source>
        <translation>Ajouter &amp;les images d’un dossier...</translation>
    </message>
    <message>
        <source>Add images from Fl&amp;ickr...</source>
        <translation>Ajouter &amp;des images de Flickr...</translation>
    </message>
    <message>
        <source>Add images from Photo&amp;bucket...</source>
        <translation>Ajouter des &amp;images de Photobucket...</translation>
    </message>
    <message>
        <source>Add images from Pi&amp;casa...</source>
        <translation>Ajouter des images de &amp;Picasa...</translation>
    </message>
    <message>
        <source>&amp;Delete selected</source>
        <translation>&amp;Supprimer la sélection</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>D&amp;escendre</translation>
    </message>
    <message>
        <source>Rotate &amp;right</source>
        <translation>&amp;Tourner à droite</translation>
    </message>
    <message>
        <source>Rotate &amp;left</source>
        <translation>Tourner &amp;à gauche</translation>
    </message>
    <message>
        <source>&amp;Caption</source>
        <translation>&amp;Titre</translation>
    </message>
    <message>
        <source>File &amp;name</source>
        <translation>&amp;Nom de fichier</translation>
    </message>
    <message>
        <source>File &amp;size</source>
        <translation>Taille &amp;du fichier</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>D&amp;ate</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>&amp;Croissant</translation>
    </message>
    <message>
        <source>D&amp;escending</source>
        <translation>D&amp;écroissant</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>&amp;À propos de Qt</translation>
    </message>
    <message>
        <source>&amp;Gallery</source>
        <translation>&amp;Galerie</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>&amp;Fichiers récents</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Images</translation>
    </message>
    <message>
        <source>&amp;Sort by</source>
        <translation>T&amp;rier par</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>picture %1 of %2</source>
        <translation>image %1 sur %2</translation>
    </message>
    <message>
        <source>The gallery was published to %1.</source>
        <translation>La galerie a été publiée sur %1.</translation>
    </message>
    <message>
        <source>Publish e&amp;verything again</source>
        <translation>&amp;Tout republier</translation>
    </message>
    <message>
        <source>Re&amp;move pictures no longer in the gallery</source>
        <translation>Supprimer les &amp;images qui ne sont plus dans la galerie</translation>
    </message>
</context>
<context>
    <name>NetworkFetch</name>
    <message>
        <source>No reply from %1 for %2 seconds</source>
        <translation>Aucune réponse de %1 depuis %2 secondes</translation>
    </message>
    <message>
        <source>The reply from %1 is larger than %2 MB</source>
        <translation>La réponse de %1 dépasse %2 Mo</translation>
    </message>
</context>
<context>
    <name>OnlineImport</name>
    <message>
        <source>Add URL to your flickr photostream, photoset or single photo.
For example, %1</source>
        <translation>Saisissez l&apos;URL de votre flux de photos Flickr, de votre album ou d&apos;une seule photo.
Par exemple : %1</translation>
    </message>
    <message>
        <source>Add URL to your photobucket album or single image.
For example, %1</source>
        <translation>Saisissez l&apos;URL de votre album Photobucket ou d&apos;une seule image.
Par exemple : %1</translation>
    </message>
    <message>
        <source>Add URL to your picasa album or single image.
For example, %1</source>
        <translation>Saisissez l&apos;URL de votre album Picasa ou d&apos;une seule image.
Par exemple : %1</translation>
    </message>
    <message>
        <source>Not supported URL</source>
        <translation>URL non prise en charge</translation>
    </message>
</context>
<context>
    <name>PageEditor</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The page is not valid %1 throughout; it would change in other places too.</source>
        <translation>La page n&apos;est pas entièrement en %1 valide ; elle changerait aussi à d&apos;autres endroits.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Tesra publishing error</source>
        <translation>Erreur de publication Tesra</translation>
    </message>
    <message>
        <source>Unable to open file&quot;%1&quot;</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The backup does not match the page.</source>
        <translation>La copie de sauvegarde ne correspond pas à la page.</translation>
    </message>
    <message>
        <source>Error writing to file &quot;%1&quot;</source>
        <translation>Erreur d&apos;écriture dans le fichier &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The page is unchanged; its backup is &quot;%1&quot;.</source>
        <translation>La page est inchangée ; sa copie de sauvegarde est &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PasswordStore</name>
    <message>
        <source>The keyring did not answer within %1 seconds</source>
        <translation>Le trousseau n’a pas répondu en %1 secondes</translation>
    </message>
    <message>
        <source>The keyring failed: %1</source>
        <translation>Échec du trousseau : %1</translation>
    </message>
</context>
<context>
    <name>PhotobucketHosting</name>
    <message>
        <source>Invalid url</source>
        <translation>URL non valide</translation>
    </message>
    <message>
        <source>Image not found</source>
        <translation>Image introuvable</translation>
    </message>
</context>
<context>
    <name>PicasaHosting</name>
    <message>
        <source>Invalid url</source>
        <translation>URL non valide</translation>
    </message>
    <message>
        <source>Not a photo feed</source>
        <translation>Ce n&apos;est pas un flux de photos</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>ProjectFlow</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... et %n autre</numerusform>
            <numerusform>... et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>New gallery</source>
        <translation>Nouvelle galerie</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>Enregistrer les modifications de %1 avant de fermer ?</translation>
    </message>
    <message>
        <source>Open Gallery</source>
        <translation>Ouvrir une galerie</translation>
    </message>
    <message>
        <source>Image gallery (*.%1)</source>
        <translation>Galerie d’images (*.%1)</translation>
    </message>
    <message>
        <source>Can&apos;t open the gallery %1
%2</source>
        <translation>Impossible d’ouvrir la galerie %1
%2</translation>
    </message>
    <message>
        <source>The gallery %1 could not be read completely
%2</source>
        <translation>La galerie %1 n’a pas pu être lue entièrement
%2</translation>
    </message>
    <message>
        <source>These pictures of the gallery are missing on disk. They stay in the list with their texts, but the gallery cannot be published until they are found again or removed:
%1</source>
        <translation>Ces images de la galerie sont introuvables sur le disque. Elles restent dans la liste avec leurs textes, mais la galerie ne pourra être publiée qu’une fois retrouvées ou retirées :
%1</translation>
    </message>
    <message>
        <source>Can&apos;t save the gallery to %1
%2</source>
        <translation>Impossible d’enregistrer la galerie dans %1
%2</translation>
    </message>
    <message>
        <source>Save Gallery as...</source>
        <translation>Enregistrer la galerie sous...</translation>
    </message>
</context>
<context>
    <name>PropDlg</name>
    <message>
        <source>Up</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>UpDown</source>
        <translation>Haut-bas</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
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
        <translation>Publier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Slide Show title</source>
        <translation>Titre du diaporama</translation>
    </message>
    <message>
        <source>Show shadow</source>
        <translation>Afficher l’ombre</translation>
    </message>
    <message>
        <source>Show controls</source>
        <translation>Afficher les commandes</translation>
    </message>
    <message>
        <source>Auto Loop</source>
        <translation>Lecture en boucle</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Change loading frame</source>
        <translation>Modifier l’écran de chargement</translation>
    </message>
    <message>
        <source>Loading color</source>
        <translation>Couleur de chargement</translation>
    </message>
    <message>
        <source>Show logo</source>
        <translation>Afficher le logo</translation>
    </message>
    <message>
        <source>Standard Logo</source>
        <translation>Logo standard</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Play audio file</source>
        <translation>Jouer un fichier audio</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Pas de son</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Taille des images</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Taille personnalisée</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Number of segments (default)</source>
        <translation>Nombre de segments (par défaut)</translation>
    </message>
    <message>
        <source>Rotation direction (default)</source>
        <translation>Sens de rotation (par défaut)</translation>
    </message>
    <message>
        <source>Delay between rotations</source>
        <translation>Pause entre les rotations</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Target link (default)</source>
        <translation>Lien cible (par défaut)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Avancé...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Show descriptions</source>
        <translation>Afficher les descriptions</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Normal color</source>
        <translation>Couleur normale</translation>
    </message>
    <message>
        <source>Hover color</source>
        <translation>Couleur au survol</translation>
    </message>
    <message>
        <source>Publishing method:</source>
        <translation>Mode de publication :</translation>
    </message>
    <message>
        <source>Publish to folder:</source>
        <translation>Publier dans un dossier :</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Index file name</source>
        <translation>Nom du fichier d’index</translation>
    </message>
    <message>
        <source>Publish to FTP server</source>
        <translation>Publier sur un serveur FTP</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>FTP Folder</source>
        <translation>Dossier FTP</translation>
    </message>
    <message>
        <source>The folder is created on the server when it does not exist.</source>
        <translation>Le dossier est créé sur le serveur s’il n’existe pas.</translation>
    </message>
    <message>
        <source>Insert to page</source>
        <translation>Insérer dans une page</translation>
    </message>
    <message>
        <source>Open HTML page</source>
        <translation>Ouvrir une page HTML</translation>
    </message>
    <message>
        <source>Choose the place for the gallery in your page.</source>
        <translation>Choisissez l’emplacement de la galerie dans votre page.</translation>
    </message>
    <message>
        <source>The page dialog is not available yet.</source>
        <translation>La fenêtre d’insertion dans une page n’est pas encore disponible.</translation>
    </message>
    <message>
        <source>Open web-page after publishing</source>
        <translation>Ouvrir la page web après la publication</translation>
    </message>
    <message>
        <source>HTML object ID</source>
        <translation>ID de l’objet HTML</translation>
    </message>
    <message>
        <source>Publish gallery</source>
        <translation>Publier la galerie</translation>
    </message>
    <message>
        <source>Gallery properties</source>
        <translation>Propriétés de la galerie</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Select one image</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png *.gif)</source>
        <translation>Images (*.jpg *.png *.gif)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Fichiers MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Select one html page to open</source>
        <translation>Choisir la page HTML à ouvrir</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm)</source>
        <translation>HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>Choose the FTP location to publish to.</source>
        <translation>Choisissez l’emplacement FTP où publier.</translation>
    </message>
    <message>
        <source>Turn pictures upright by their camera orientation</source>
        <translation>Redresser les images selon l’orientation de l’appareil photo</translation>
    </message>
    <message>
        <source>The logo file %1 no longer exists. The gallery keeps it until you choose another file or switch the logo off.</source>
        <translation>Le fichier du logo %1 n’existe plus. La galerie le conserve jusqu’à ce que vous choisissiez un autre fichier ou désactiviez le logo.</translation>
    </message>
    <message>
        <source>The sound file %1 no longer exists. The gallery keeps it until you choose another file or switch the sound off.</source>
        <translation>Le fichier son %1 n’existe plus. La galerie le conserve jusqu’à ce que vous choisissiez un autre fichier ou désactiviez le son.</translation>
    </message>
    <message>
        <source>The image width and height must be whole numbers from %1 to %2 pixels.</source>
        <translation>La largeur et la hauteur des images doivent être des nombres entiers de %1 à %2 pixels.</translation>
    </message>
    <message>
        <source>Show position dots</source>
        <translation>Afficher les points de position</translation>
    </message>
    <message>
        <source>Full screen button</source>
        <translation>Bouton plein écran</translation>
    </message>
    <message>
        <source>Picture follows a swipe or drag</source>
        <translation>L’image suit le glissement ou le balayage</translation>
    </message>
</context>
<context>
    <name>PublishTarget</name>
    <message>
        <source>Unknown protocol &quot;%1&quot; for the server %2.</source>
        <translation>Protocole « %1 » inconnu pour le serveur %2.</translation>
    </message>
</context>
<context>
    <name>RemoteImage</name>
    <message>
        <source>Invalid data or unsupported image format</source>
        <translation>Données non valides ou format d&apos;image non pris en charge</translation>
    </message>
    <message>
        <source>HTTP status code %1 %2</source>
        <translation>Code d&apos;état HTTP %1 %2</translation>
    </message>
    <message>
        <source>Can&apos;t save image to the file</source>
        <translation>Impossible d&apos;enregistrer l&apos;image dans le fichier</translation>
    </message>
</context>
<context>
    <name>SftpFileManager</name>
    <message>
        <source>no such file or directory</source>
        <translation>fichier ou dossier inexistant</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>a file of that name exists</source>
        <translation>un fichier de ce nom existe</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>le système de fichiers est en lecture seule</translation>
    </message>
    <message>
        <source>the server refused</source>
        <translation>le serveur a refusé</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>Hôte %1 introuvable</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>Connexion refusée par l’hôte %1</translation>
    </message>
    <message>
        <source>Connection to %1 failed: %2</source>
        <translation>La connexion à %1 a échoué : %2</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>The SFTP server %1 stopped answering: no progress for %2</source>
        <translation>Le serveur SFTP %1 ne répond plus : aucun progrès depuis %2</translation>
    </message>
    <message>
        <source>Connecting to %1 failed: out of memory</source>
        <translation>La connexion à %1 a échoué : mémoire insuffisante</translation>
    </message>
    <message>
        <source>Connecting to %1 failed: %2</source>
        <translation>La connexion à %1 a échoué : %2</translation>
    </message>
    <message>
        <source>Connecting to %1 failed: the server showed no host key</source>
        <translation>La connexion à %1 a échoué : le serveur n’a présenté aucune clé d’hôte</translation>
    </message>
    <message>
        <source>Connecting to %1 failed: the server&apos;s host key could not be read</source>
        <translation>La connexion à %1 a échoué : la clé d’hôte du serveur est illisible</translation>
    </message>
    <message>
        <source>WARNING: the host key of the SFTP server %1 has changed!
It is now %2 %3. Someone may be listening in between; publishing stopped.</source>
        <translation>ATTENTION : la clé d’hôte du serveur SFTP %1 a changé !
Elle est maintenant %2 %3. Quelqu’un écoute peut-être entre les deux ; la publication est arrêtée.</translation>
    </message>
    <message>
        <source>The host key of the SFTP server %1 is not trusted yet:
%2 %3</source>
        <translation>La clé d’hôte du serveur SFTP %1 n’est pas encore approuvée :
%2 %3</translation>
    </message>
    <message>
        <source>Login to %1 failed: %2</source>
        <translation>La connexion au compte sur %1 a échoué : %2</translation>
    </message>
    <message>
        <source>Login to %1 failed: the server refused the user name or password</source>
        <translation>La connexion au compte sur %1 a échoué : le serveur a refusé le nom d’utilisateur ou le mot de passe</translation>
    </message>
    <message>
        <source>The server %1 offers no SFTP: %2</source>
        <translation>Le serveur %1 ne propose pas SFTP : %2</translation>
    </message>
    <message>
        <source>The SFTP server %1 did not say where the login lands: %2</source>
        <translation>Le serveur SFTP %1 n’a pas indiqué le dossier de connexion : %2</translation>
    </message>
    <message>
        <source>The SFTP location %1 has no user name</source>
        <translation>L’emplacement SFTP %1 n’a pas de nom d’utilisateur</translation>
    </message>
    <message>
        <source>Can&apos;t create path</source>
        <translation>Impossible de créer le chemin</translation>
    </message>
    <message>
        <source>Creating directory &quot;%1&quot; failed: %2</source>
        <translation>La création du dossier « %1 » a échoué : %2</translation>
    </message>
    <message>
        <source>Uploading file &quot;%1&quot; failed: %2</source>
        <translation>L’envoi du fichier « %1 » a échoué : %2</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Impossible d’ouvrir le fichier</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>Can&apos;t list folder</source>
        <translation>Impossible de lister le dossier</translation>
    </message>
    <message>
        <source>Can&apos;t remove file</source>
        <translation>Impossible de supprimer le fichier</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>Le fichier est trop volumineux</translation>
    </message>
</context>
<context>
    <name>TrustDialog</name>
    <message>
        <source>Server identity changed</source>
        <translation>L&apos;identité du serveur a changé</translation>
    </message>
    <message>
        <source>WARNING: the certificate of %1 has changed!</source>
        <translation>ATTENTION : le certificat de %1 a changé !</translation>
    </message>
    <message>
        <source>WARNING: the host key of %1 has changed!</source>
        <translation>ATTENTION : la clé d&apos;hôte de %1 a changé !</translation>
    </message>
    <message>
        <source>This is not the identity you trusted for this server before. Someone may be intercepting the connection to read your password and change what you publish. Trust it only if the server&apos;s owner confirms the new fingerprint below.</source>
        <translation>Ce n&apos;est pas l&apos;identité à laquelle vous faisiez confiance pour ce serveur. Quelqu&apos;un intercepte peut-être la connexion pour lire votre mot de passe et modifier ce que vous publiez. Ne lui faites confiance que si le propriétaire du serveur confirme la nouvelle empreinte ci-dessous.</translation>
    </message>
    <message>
        <source>Untrusted server</source>
        <translation>Serveur non approuvé</translation>
    </message>
    <message>
        <source>The certificate of %1 is not vouched for by any authority on this computer.</source>
        <translation>Aucune autorité de cet ordinateur ne garantit le certificat de %1.</translation>
    </message>
    <message>
        <source>The host key of %1 has not been seen before.</source>
        <translation>La clé d&apos;hôte de %1 n&apos;a encore jamais été vue.</translation>
    </message>
    <message>
        <source>Compare the fingerprint below with the one your hosting provider gives. If they match, trust it for this server and publish; it will not be asked again.</source>
        <translation>Comparez l&apos;empreinte ci-dessous avec celle que donne votre hébergeur. Si elles correspondent, faites-lui confiance pour ce serveur et publiez ; la question ne sera plus posée.</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Sujet :</translation>
    </message>
    <message>
        <source>Issuer:</source>
        <translation>Émetteur :</translation>
    </message>
    <message>
        <source>Valid:</source>
        <translation>Valide :</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>Key type:</source>
        <translation>Type de clé :</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>Empreinte SHA-256 :</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Faire confiance à la nouvelle identité</translation>
    </message>
    <message>
        <source>Trust and publish</source>
        <translation>Faire confiance et publier</translation>
    </message>
    <message>
        <source>The server&apos;s owner confirmed this new fingerprint</source>
        <translation>Le propriétaire du serveur a confirmé cette nouvelle empreinte</translation>
    </message>
</context>
</TS>
