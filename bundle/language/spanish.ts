<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AddPicturesFlow</name>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Select one or more images to open</source>
        <translation>Seleccione una o más imágenes</translation>
    </message>
    <message>
        <source>Select folder with images</source>
        <translation>Seleccione una carpeta con imágenes</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the gallery</source>
        <translation>
            <numerusform>%n ya en la galería</numerusform>
            <numerusform>%n ya en la galería</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddUrlDlg</name>
    <message>
        <source>Add images from URL</source>
        <translation>Añadir imágenes desde una URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Number of photos</source>
        <translation>Número de fotos</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DownloadFlow</name>
    <message>
        <source>Loading images</source>
        <translation>Cargando imágenes</translation>
    </message>
    <message>
        <source>Can&apos;t download image %1</source>
        <translation>No se puede descargar la imagen %1</translation>
    </message>
    <message>
        <source>Skip this image?</source>
        <translation>¿Omitir esta imagen?</translation>
    </message>
</context>
<context>
    <name>ExpGalleryDlg</name>
    <message>
        <source>Page structure</source>
        <translation>Estructura de la página</translation>
    </message>
    <message>
        <source>Selection color</source>
        <translation>Color de selección</translation>
    </message>
    <message>
        <source>Click inside the page to select where you want your gallery to appear</source>
        <translation>Haga clic en la página para elegir dónde debe aparecer la galería</translation>
    </message>
    <message>
        <source>Insert before</source>
        <translation>Insertar antes</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Unable to open file&quot;%1&quot;</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Insert the gallery into %1</source>
        <translation>Insertar la galería en %1</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>This publishing target cannot read files back</source>
        <translation>Este destino de publicación no puede volver a leer archivos</translation>
    </message>
    <message>
        <source>This publishing target cannot remove files</source>
        <translation>Este destino de publicación no puede eliminar archivos</translation>
    </message>
    <message>
        <source>This publishing target cannot list folders</source>
        <translation>Este destino de publicación no puede listar carpetas</translation>
    </message>
</context>
<context>
    <name>FlickrPhotoset</name>
    <message>
        <source>Invalid url</source>
        <translation>URL no válida</translation>
    </message>
    <message>
        <source>API key not found</source>
        <translation>No se encontró la clave de API</translation>
    </message>
    <message>
        <source>User ID not found</source>
        <translation>No se encontró el ID de usuario</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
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
        <translation>Interrumpido</translation>
    </message>
    <message>
        <source>FTP names and passwords cannot contain line breaks</source>
        <translation>Los nombres y contraseñas FTP no pueden contener saltos de línea</translation>
    </message>
    <message>
        <source>Not connected to an FTP server</source>
        <translation>No hay conexión con un servidor FTP</translation>
    </message>
    <message>
        <source>The FTP server %1 sent an invalid reply</source>
        <translation>El servidor FTP %1 envió una respuesta no válida</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>No se encontró el host %1</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>El host %1 rechazó la conexión</translation>
    </message>
    <message>
        <source>Connection to %1 failed: %2</source>
        <translation>Falló la conexión con %1: %2</translation>
    </message>
    <message>
        <source>The FTP server %1 closed the connection during the upload of &quot;%2&quot;</source>
        <translation>El servidor FTP %1 cerró la conexión durante la subida de «%2»</translation>
    </message>
    <message>
        <source>The FTP server %1 closed the connection</source>
        <translation>El servidor FTP %1 cerró la conexión</translation>
    </message>
    <message>
        <source>The certificate of the FTP server %1 is not trusted:
%2</source>
        <translation>El certificado del servidor FTP %1 no es de confianza:
%2</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2</source>
        <translation>Falló la conexión segura con %1: %2</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>The upload of &quot;%1&quot; to %2 stalled: no progress for %3</source>
        <translation>La subida de «%1» a %2 se detuvo: sin avance durante %3</translation>
    </message>
    <message>
        <source>The FTP server %1 did not answer within %2</source>
        <translation>El servidor FTP %1 no respondió en %2</translation>
    </message>
    <message>
        <source>Connecting to %1 failed:</source>
        <translation>Falló la conexión con %1:</translation>
    </message>
    <message>
        <source>The FTP server %1 does not offer TLS:</source>
        <translation>El servidor FTP %1 no ofrece TLS:</translation>
    </message>
    <message>
        <source>The FTP server %1 refused to protect the transfers:</source>
        <translation>El servidor FTP %1 se negó a proteger las transferencias:</translation>
    </message>
    <message>
        <source>Login failed:</source>
        <translation>Falló el inicio de sesión:</translation>
    </message>
    <message>
        <source>Changing directory to &quot;%1&quot; failed:</source>
        <translation>No se pudo cambiar a la carpeta «%1»:</translation>
    </message>
    <message>
        <source>Creating directory &quot;%1&quot; failed:</source>
        <translation>No se pudo crear la carpeta «%1»:</translation>
    </message>
    <message>
        <source>Uploading file &quot;%1&quot; failed:</source>
        <translation>Falló la subida del archivo «%1»:</translation>
    </message>
    <message>
        <source>The source of &quot;%1&quot; cannot be read</source>
        <translation>No se puede leer el origen de «%1»</translation>
    </message>
    <message>
        <source>Could not open the data connection to %1: %2</source>
        <translation>No se pudo abrir la conexión de datos con %1: %2</translation>
    </message>
    <message>
        <source>The source of &quot;%1&quot; went away</source>
        <translation>El origen de «%1» ya no está disponible</translation>
    </message>
    <message>
        <source>Reading the source of &quot;%1&quot; failed: %2</source>
        <translation>Falló la lectura del origen de «%1»: %2</translation>
    </message>
    <message>
        <source>The FTP server %1 ended the upload of &quot;%2&quot; before all data was sent</source>
        <translation>El servidor FTP %1 terminó la subida de «%2» antes de recibir todos los datos</translation>
    </message>
    <message>
        <source>The FTP server %1 sent a reply of more than %2 lines or %3 KB; the connection was closed</source>
        <translation>El servidor FTP %1 envió una respuesta de más de %2 líneas o %3 KB; se cerró la conexión</translation>
    </message>
    <message>
        <source>The FTP server %1 did not complete its reply within %2</source>
        <translation>El servidor FTP %1 no completó su respuesta en %2</translation>
    </message>
    <message>
        <source>Downloading file &quot;%1&quot; failed:</source>
        <translation>La descarga del archivo «%1» falló:</translation>
    </message>
    <message>
        <source>Deleting file &quot;%1&quot; failed:</source>
        <translation>La eliminación del archivo «%1» falló:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; on %2 is larger than %3 bytes</source>
        <translation>El archivo «%1» en %2 ocupa más de %3 bytes</translation>
    </message>
    <message>
        <source>Asking for the current directory failed:</source>
        <translation>La consulta del directorio actual ha fallado:</translation>
    </message>
</context>
<context>
    <name>FtpFileManager</name>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
</context>
<context>
    <name>FtpManager</name>
    <message>
        <source>FTP Location Manager</source>
        <translation>Administrador de ubicaciones FTP</translation>
    </message>
    <message>
        <source>Ftp location</source>
        <translation>Ubicación FTP</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Nombre de la ubicación</translation>
    </message>
    <message>
        <source>FTP Server</source>
        <translation>Servidor FTP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Passive mode</source>
        <translation>Modo pasivo</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Test FTP location</source>
        <translation>Probar la ubicación</translation>
    </message>
    <message>
        <source>New location</source>
        <translation>Nueva ubicación</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Unable to connect to the FTP server</source>
        <translation>No se puede conectar con el servidor FTP</translation>
    </message>
    <message>
        <source>Connection ok</source>
        <translation>Conexión correcta</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Keep passwords in the system keyring when there is one</source>
        <translation>Guardar las contraseñas en el llavero del sistema cuando lo haya</translation>
    </message>
    <message>
        <source>FTPS (explicit TLS)</source>
        <translation>FTPS (TLS explícito)</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>No file name given</source>
        <translation>No se indicó un nombre de archivo</translation>
    </message>
    <message>
        <source>Unsupported project version</source>
        <translation>Versión de proyecto no admitida</translation>
    </message>
    <message>
        <source>This file is not a tesra project.</source>
        <translation>Este archivo no es un proyecto de tesra.</translation>
    </message>
    <message>
        <source>The settings are nested more than %1 levels deep; this is not a tesra project.</source>
        <translation>Los ajustes están anidados en más de %1 niveles; esto no es un proyecto de tesra.</translation>
    </message>
</context>
<context>
    <name>GalleryCommand</name>
    <message>
        <source>Add pictures</source>
        <translation>Añadir imágenes</translation>
    </message>
    <message>
        <source>Remove pictures</source>
        <translation>Quitar imágenes</translation>
    </message>
    <message>
        <source>Move pictures</source>
        <translation>Mover imágenes</translation>
    </message>
    <message>
        <source>Sort pictures</source>
        <translation>Ordenar imágenes</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Edit headline</source>
        <translation>Editar titular</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Editar descripción</translation>
    </message>
    <message>
        <source>Change effect</source>
        <translation>Cambiar efecto</translation>
    </message>
    <message>
        <source>Change segments</source>
        <translation>Cambiar segmentos</translation>
    </message>
    <message>
        <source>Change link target</source>
        <translation>Cambiar destino del enlace</translation>
    </message>
    <message>
        <source>Edit link</source>
        <translation>Editar enlace</translation>
    </message>
    <message>
        <source>Change properties</source>
        <translation>Cambiar propiedades</translation>
    </message>
</context>
<context>
    <name>GalleryExport</name>
    <message>
        <source>The gallery property %1 must be a whole number, not &quot;%2&quot;.</source>
        <translation>La propiedad %1 de la galería debe ser un número entero, no «%2».</translation>
    </message>
    <message>
        <source>The gallery property %1 must be a number, not &quot;%2&quot;.</source>
        <translation>La propiedad %1 de la galería debe ser un número, no «%2».</translation>
    </message>
    <message>
        <source>The gallery number &quot;%1&quot; may hold only letters, digits, &quot;-&quot; and &quot;_&quot;.</source>
        <translation>El número de galería «%1» solo puede contener letras, dígitos, «-» y «_».</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>El juego de caracteres «%1» es desconocido.</translation>
    </message>
    <message>
        <source>Exporting engine</source>
        <translation>Exportando el reproductor</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>Invalid template</source>
        <translation>Plantilla no válida</translation>
    </message>
    <message>
        <source>Index file not specified</source>
        <translation>No se indicó el archivo índice</translation>
    </message>
    <message>
        <source>Exporting images</source>
        <translation>Exportando imágenes</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>Error processing file</source>
        <translation>Error al procesar el archivo</translation>
    </message>
    <message>
        <source>No image writer for this file type</source>
        <translation>No hay un codificador de imágenes para este tipo de archivo</translation>
    </message>
    <message>
        <source>Can&apos;t load image</source>
        <translation>No se puede cargar la imagen</translation>
    </message>
    <message>
        <source>The image size %1 x %2 is not valid: width and height must be between 1 and %3 pixels.</source>
        <translation>El tamaño de imagen %1 x %2 no es válido: el ancho y el alto deben estar entre 1 y %3 píxeles.</translation>
    </message>
    <message>
        <source>The gallery property %1 must be a colour such as #ff8800, not &quot;%2&quot;.</source>
        <translation>La propiedad de la galería %1 debe ser un color como #ff8800, no «%2».</translation>
    </message>
    <message>
        <source>The gallery property %1 must be true or false, not &quot;%2&quot;.</source>
        <translation>La propiedad de la galería %1 debe ser true o false, no «%2».</translation>
    </message>
    <message>
        <source>The gallery property %1 may hold only letters, digits, spaces and &quot;-&quot;, not &quot;%2&quot;.</source>
        <translation>La propiedad de la galería %1 solo puede contener letras, dígitos, espacios y «-», no «%2».</translation>
    </message>
    <message>
        <source>The gallery property %1 is not a font name: &quot;%2&quot;.</source>
        <translation>La propiedad de la galería %1 no es un nombre de fuente: «%2».</translation>
    </message>
    <message>
        <source>The gallery property %1 must be an http, https, mailto or relative link, not &quot;%2&quot;.</source>
        <translation>La propiedad de la galería %1 debe ser un enlace http, https, mailto o relativo, no «%2».</translation>
    </message>
    <message>
        <source>The gallery property %1 is not a file name: &quot;%2&quot;.</source>
        <translation>La propiedad de la galería %1 no es un nombre de archivo: «%2».</translation>
    </message>
    <message>
        <source>The logo %1 is not a picture; choose a JPEG, PNG or GIF file.</source>
        <translation>El logotipo %1 no es una imagen; elija un archivo JPEG, PNG o GIF.</translation>
    </message>
    <message>
        <source>The sound %1 is not an audio file the player can play; choose an MP3, OGG, WAV, M4A, FLAC or WebM file.</source>
        <translation>El sonido %1 no es un archivo de audio que el reproductor pueda reproducir; elija un archivo MP3, OGG, WAV, M4A, FLAC o WebM.</translation>
    </message>
    <message>
        <source>The link of the picture %1 must be an http, https, mailto or relative link, not &quot;%2&quot;.</source>
        <translation>El enlace de la imagen %1 debe ser un enlace http, https, mailto o relativo, no «%2».</translation>
    </message>
    <message>
        <source>The logo %1 was not found; the gallery is published without it.</source>
        <translation>No se encontró el logotipo %1; la galería se publica sin él.</translation>
    </message>
    <message>
        <source>The sound %1 was not found; the gallery is published without it.</source>
        <translation>No se encontró el sonido %1; la galería se publica sin él.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; would be written outside the publishing folder %2; nothing was published.</source>
        <translation>El archivo «%1» se escribiría fuera de la carpeta de publicación %2; no se ha publicado nada.</translation>
    </message>
    <message>
        <source>Publishing would overwrite %1, a picture of this gallery; nothing was published. Choose another output folder or move the picture.</source>
        <translation>La publicación sobrescribiría %1, una imagen de esta galería; no se ha publicado nada. Elija otra carpeta de salida o mueva la imagen.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; nothing was published.</source>
        <translation>%1 no es un archivo normal; no se ha publicado nada.</translation>
    </message>
    <message>
        <source>Can&apos;t keep a copy of the page %1 as %2; nothing was published.</source>
        <translation>No se puede guardar una copia de la página %1 como %2; no se ha publicado nada.</translation>
    </message>
    <message>
        <source>The page %1 was not made by tesra; it was kept as %2 before it was replaced.</source>
        <translation>La página %1 no la creó tesra; se guardó como %2 antes de reemplazarla.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels: decoding it needs %3 MiB, more than the %4 MiB a picture may take.</source>
        <translation>La imagen tiene %1 x %2 píxeles: decodificarla requiere %3 MiB, más que los %4 MiB que puede ocupar una imagen.</translation>
    </message>
    <message>
        <source>The page %1 was not changed: its backup %2 could not be written.
%3</source>
        <translation>La página %1 no se modificó: no se pudo escribir su copia de seguridad %2.
%3</translation>
    </message>
    <message>
        <source>The page as it was is kept in %1.</source>
        <translation>La página tal como estaba se conserva en %1.</translation>
    </message>
    <message>
        <source>The page %1 was put back as it was, from its backup %2.</source>
        <translation>La página %1 se restauró tal como estaba desde su copia de seguridad %2.</translation>
    </message>
    <message>
        <source>The page %1 could not be put back from its backup %2:
%3</source>
        <translation>No se pudo restaurar la página %1 desde su copia de seguridad %2:
%3</translation>
    </message>
    <message>
        <source>These pictures are missing on disk, so nothing was published:
%1</source>
        <translation>Estas imágenes no están en el disco, así que no se ha publicado nada:
%1</translation>
    </message>
    <message>
        <source>The page %1 was changed while the gallery was published; it was left as it is. Publish again.</source>
        <translation>La página %1 se modificó mientras se publicaba la galería; se ha dejado como está. Vuelva a publicar.</translation>
    </message>
    <message>
        <source>unchanged, %1 of %2</source>
        <translation>sin cambios, %1 de %2</translation>
    </message>
    <message>
        <source>The record of what was published could not be written, so the next run publishes everything again.</source>
        <translation>No se pudo escribir el registro de lo publicado, así que la próxima publicación volverá a publicarlo todo.</translation>
    </message>
</context>
<context>
    <name>ImageAdvancedDlg</name>
    <message>
        <source>Images - Advanced settings</source>
        <translation>Imágenes: ajustes avanzados</translation>
    </message>
    <message>
        <source>Image quality</source>
        <translation>Calidad de imagen</translation>
    </message>
    <message>
        <source>Transition time</source>
        <translation>Duración de la transición</translation>
    </message>
    <message>
        <source>Segment transition delay</source>
        <translation>Retraso entre segmentos</translation>
    </message>
    <message>
        <source>Z-Distance</source>
        <translation>Distancia Z</translation>
    </message>
    <message>
        <source>Segments distance</source>
        <translation>Separación de segmentos</translation>
    </message>
    <message>
        <source>Transition type</source>
        <translation>Tipo de transición</translation>
    </message>
    <message>
        <source>Number of seconds for each element to be turned</source>
        <translation>Segundos que tarda cada elemento en girar</translation>
    </message>
    <message>
        <source>Number of seconds from one element starting to turn to the next element starting</source>
        <translation>Segundos entre el inicio del giro de un elemento y el del siguiente</translation>
    </message>
    <message>
        <source>Segments are moving closer or further to the camera</source>
        <translation>Los segmentos se acercan o se alejan de la cámara</translation>
    </message>
    <message>
        <source>Distance between segments during transition</source>
        <translation>Separación entre segmentos durante la transición</translation>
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
        <translation>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p{ white-space: pre-wrap; font-family:&apos;Tahoma;Lucida Grande&apos;; font-style:normal; font-weight:normal; font-size:16px; color:#999999; margin-top:0px; margin-left:0px; margin-bottom:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;font-size:28px;&quot;&gt;1) Para empezar, arrastre AQUÍ imágenes o carpetas con imágenes, o pulse el botón &lt;img src=&quot;:/toolbar/add_24.png&quot; /&gt; «Añadir imágenes...» para buscar imágenes en su equipo.&lt;/p&gt;&lt;br&gt;&lt;p&gt;2) Añada descripciones y ajuste las propiedades de la galería &lt;img src=&quot;:/toolbar/prop_24.png&quot; /&gt;.&lt;br&gt;3) Publique su galería de fotos en su servidor o en un disco local con el botón &lt;img src=&quot;:/toolbar/publish_24.png&quot; /&gt; «Publicar la galería».&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LocalFileManager</name>
    <message>
        <source>Can&apos;t create path</source>
        <translation>No se puede crear la ruta</translation>
    </message>
    <message>
        <source>Can&apos;t create file</source>
        <translation>No se puede crear el archivo</translation>
    </message>
    <message>
        <source>Error writing to file</source>
        <translation>Error al escribir en el archivo</translation>
    </message>
    <message>
        <source>File not exists</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>Error reading file</source>
        <translation>Error al leer el archivo</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>Can&apos;t remove file</source>
        <translation>No se puede eliminar el archivo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatoria</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Titular</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Párrafo</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>Add headline</source>
        <translation>Añadir titular</translation>
    </message>
    <message>
        <source>Add description</source>
        <translation>Añadir descripción</translation>
    </message>
    <message>
        <source>Target link</source>
        <translation>Enlace de destino</translation>
    </message>
    <message>
        <source>target</source>
        <translation>destino</translation>
    </message>
    <message>
        <source>Segments:</source>
        <translation>Segmentos:</translation>
    </message>
    <message>
        <source>Publish Gallery</source>
        <translation>Publicar la galería</translation>
    </message>
    <message>
        <source>Add images to gallery</source>
        <translation>Añadir imágenes a la galería</translation>
    </message>
    <message>
        <source>Add images from Picasa</source>
        <translation>Añadir imágenes de Picasa</translation>
    </message>
    <message>
        <source>Delete selected images</source>
        <translation>Eliminar las imágenes seleccionadas</translation>
    </message>
    <message>
        <source>Move up selected images</source>
        <translation>Subir las imágenes seleccionadas</translation>
    </message>
    <message>
        <source>Move down selected images</source>
        <translation>Bajar las imágenes seleccionadas</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items selected</source>
        <translation>
            <numerusform>Seleccionadas: %1 de %n</numerusform>
            <numerusform>Seleccionadas: %1 de %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>Imágenes: %n</numerusform>
            <numerusform>Imágenes: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte(s)</numerusform>
            <numerusform>%n byte(s)</numerusform>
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
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;%1 builds animated image galleries for web pages: a slideshow whose pictures are cut into segments that turn in 3-D, published to a folder, an FTP server or an existing page.&lt;/p&gt;&lt;p&gt;Built with Qt %3, used under the GNU Lesser General Public License version 3.&lt;br&gt;Uses Crypto++, used under the Boost Software License 1.0.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;%1 crea galerías de imágenes animadas para páginas web: una presentación cuyas imágenes se cortan en segmentos que giran en 3D, publicada en una carpeta, en un servidor FTP o en una página existente.&lt;/p&gt;&lt;p&gt;Creado con Qt %3, usado bajo la GNU Lesser General Public License versión 3.&lt;br&gt;Usa Crypto++, bajo la Boost Software License 1.0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>These pictures are missing on disk, so nothing was published. Find them again or remove them from the gallery:
%1</source>
        <translation>Estas imágenes no están en el disco, así que no se ha publicado nada. Vuelva a encontrarlas o quítelas de la galería:
%1</translation>
    </message>
    <message>
        <source>These pictures are missing on disk:
%1

Publish the gallery without them this time? They stay in the project. Otherwise nothing is published.</source>
        <translation>Estas imágenes no están en el disco:
%1

¿Publicar la galería sin ellas esta vez? Siguen en el proyecto. Si no, no se publica nada.</translation>
    </message>
    <message>
        <source>Publishing was cancelled. The files written before that stay in %1, but the gallery there is incomplete: publish it again or remove them.</source>
        <translation>Se ha cancelado la publicación. Los archivos escritos hasta entonces siguen en %1, pero la galería allí está incompleta: vuelva a publicarla o elimínelos.</translation>
    </message>
    <message>
        <source>Select one picture to describe it.</source>
        <translation>Seleccione una imagen para describirla.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Propert&amp;ies</source>
        <translation>&amp;Propiedades</translation>
    </message>
    <message>
        <source>&amp;Publish</source>
        <translation>P&amp;ublicar</translation>
    </message>
    <message>
        <source>&amp;Add images...</source>
        <translation>&amp;Añadir imágenes...</translation>
    </message>
    <message>
        <source>Add images from &amp;folder...</source>
        <translation>Añadir &amp;imágenes de una carpeta...</translation>
    </message>
    <message>
        <source>Add images from Fl&amp;ickr...</source>
        <translation>Añadir imágenes &amp;de Flickr...</translation>
    </message>
    <message>
        <source>Add images from Photo&amp;bucket...</source>
        <translation>Añadir imágenes de &amp;Photobucket...</translation>
    </message>
    <message>
        <source>Add images from Pi&amp;casa...</source>
        <translation>A&amp;ñadir imágenes de Picasa...</translation>
    </message>
    <message>
        <source>&amp;Delete selected</source>
        <translation>&amp;Eliminar selección</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Rotate &amp;right</source>
        <translation>&amp;Girar a la derecha</translation>
    </message>
    <message>
        <source>Rotate &amp;left</source>
        <translation>Girar a &amp;la izquierda</translation>
    </message>
    <message>
        <source>&amp;Caption</source>
        <translation>&amp;Titular</translation>
    </message>
    <message>
        <source>File &amp;name</source>
        <translation>&amp;Nombre de archivo</translation>
    </message>
    <message>
        <source>File &amp;size</source>
        <translation>Tamaño &amp;del archivo</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Fecha</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>&amp;Ascendente</translation>
    </message>
    <message>
        <source>D&amp;escending</source>
        <translation>D&amp;escendente</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca &amp;de Qt</translation>
    </message>
    <message>
        <source>&amp;Gallery</source>
        <translation>&amp;Galería</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Imágenes</translation>
    </message>
    <message>
        <source>&amp;Sort by</source>
        <translation>&amp;Ordenar por</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>picture %1 of %2</source>
        <translation>imagen %1 de %2</translation>
    </message>
    <message>
        <source>The gallery was published to %1.</source>
        <translation>La galería se publicó en %1.</translation>
    </message>
    <message>
        <source>Publish e&amp;verything again</source>
        <translation>&amp;Volver a publicarlo todo</translation>
    </message>
    <message>
        <source>Re&amp;move pictures no longer in the gallery</source>
        <translation>&amp;Eliminar las imágenes que ya no están en la galería</translation>
    </message>
</context>
<context>
    <name>NetworkFetch</name>
    <message>
        <source>No reply from %1 for %2 seconds</source>
        <translation>Sin respuesta de %1 durante %2 segundos</translation>
    </message>
    <message>
        <source>The reply from %1 is larger than %2 MB</source>
        <translation>La respuesta de %1 supera los %2 MB</translation>
    </message>
</context>
<context>
    <name>OnlineImport</name>
    <message>
        <source>Add URL to your flickr photostream, photoset or single photo.
For example, %1</source>
        <translation>Introduzca la URL de su galería de Flickr, álbum o foto individual.
Por ejemplo, %1</translation>
    </message>
    <message>
        <source>Add URL to your photobucket album or single image.
For example, %1</source>
        <translation>Introduzca la URL de su álbum de Photobucket o de una imagen individual.
Por ejemplo, %1</translation>
    </message>
    <message>
        <source>Add URL to your picasa album or single image.
For example, %1</source>
        <translation>Introduzca la URL de su álbum de Picasa o de una imagen individual.
Por ejemplo, %1</translation>
    </message>
    <message>
        <source>Not supported URL</source>
        <translation>URL no compatible</translation>
    </message>
</context>
<context>
    <name>PageEditor</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The page is not valid %1 throughout; it would change in other places too.</source>
        <translation>La página no es %1 válido en su totalidad; cambiaría también en otros lugares.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Tesra publishing error</source>
        <translation>Error de publicación de Tesra</translation>
    </message>
    <message>
        <source>Unable to open file&quot;%1&quot;</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The backup does not match the page.</source>
        <translation>La copia de seguridad no coincide con la página.</translation>
    </message>
    <message>
        <source>Error writing to file &quot;%1&quot;</source>
        <translation>Error al escribir el archivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The page is unchanged; its backup is &quot;%1&quot;.</source>
        <translation>La página no ha cambiado; su copia de seguridad es &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PasswordStore</name>
    <message>
        <source>The keyring did not answer within %1 seconds</source>
        <translation>El llavero no respondió en %1 segundos</translation>
    </message>
    <message>
        <source>The keyring failed: %1</source>
        <translation>Error del llavero: %1</translation>
    </message>
</context>
<context>
    <name>PhotobucketHosting</name>
    <message>
        <source>Invalid url</source>
        <translation>URL no válida</translation>
    </message>
    <message>
        <source>Image not found</source>
        <translation>No se encontró la imagen</translation>
    </message>
</context>
<context>
    <name>PicasaHosting</name>
    <message>
        <source>Invalid url</source>
        <translation>URL no válida</translation>
    </message>
    <message>
        <source>Not a photo feed</source>
        <translation>No es un canal de fotos</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
</context>
<context>
    <name>ProjectFlow</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... y %n más</numerusform>
            <numerusform>... y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>New gallery</source>
        <translation>Nueva galería</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>¿Guardar los cambios de %1 antes de cerrar?</translation>
    </message>
    <message>
        <source>Open Gallery</source>
        <translation>Abrir galería</translation>
    </message>
    <message>
        <source>Image gallery (*.%1)</source>
        <translation>Galería de imágenes (*.%1)</translation>
    </message>
    <message>
        <source>Can&apos;t open the gallery %1
%2</source>
        <translation>No se puede abrir la galería %1
%2</translation>
    </message>
    <message>
        <source>The gallery %1 could not be read completely
%2</source>
        <translation>No se pudo leer completa la galería %1
%2</translation>
    </message>
    <message>
        <source>These pictures of the gallery are missing on disk. They stay in the list with their texts, but the gallery cannot be published until they are found again or removed:
%1</source>
        <translation>Estas imágenes de la galería no están en el disco. Siguen en la lista con sus textos, pero la galería no se podrá publicar hasta que se encuentren de nuevo o se quiten:
%1</translation>
    </message>
    <message>
        <source>Can&apos;t save the gallery to %1
%2</source>
        <translation>No se puede guardar la galería en %1
%2</translation>
    </message>
    <message>
        <source>Save Gallery as...</source>
        <translation>Guardar galería como...</translation>
    </message>
</context>
<context>
    <name>PropDlg</name>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatoria</translation>
    </message>
    <message>
        <source>UpDown</source>
        <translation>Arriba y abajo</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fundido</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Slide Show title</source>
        <translation>Título de la presentación</translation>
    </message>
    <message>
        <source>Show shadow</source>
        <translation>Mostrar sombra</translation>
    </message>
    <message>
        <source>Show controls</source>
        <translation>Mostrar controles</translation>
    </message>
    <message>
        <source>Auto Loop</source>
        <translation>Repetir en bucle</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Change loading frame</source>
        <translation>Cambiar la pantalla de carga</translation>
    </message>
    <message>
        <source>Loading color</source>
        <translation>Color durante la carga</translation>
    </message>
    <message>
        <source>Show logo</source>
        <translation>Mostrar logotipo</translation>
    </message>
    <message>
        <source>Standard Logo</source>
        <translation>Logotipo estándar</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Play audio file</source>
        <translation>Reproducir archivo de audio</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Sin sonido</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamaño de imagen</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Tamaño personalizado</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Mantener la proporción</translation>
    </message>
    <message>
        <source>Number of segments (default)</source>
        <translation>Número de segmentos (predeterminado)</translation>
    </message>
    <message>
        <source>Rotation direction (default)</source>
        <translation>Dirección de giro (predeterminada)</translation>
    </message>
    <message>
        <source>Delay between rotations</source>
        <translation>Pausa entre giros</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Target link (default)</source>
        <translation>Enlace de destino (predeterminado)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Avanzado...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Show descriptions</source>
        <translation>Mostrar descripciones</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transición</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Titular</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Párrafo</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>Normal color</source>
        <translation>Color normal</translation>
    </message>
    <message>
        <source>Hover color</source>
        <translation>Color al pasar el ratón</translation>
    </message>
    <message>
        <source>Publishing method:</source>
        <translation>Método de publicación:</translation>
    </message>
    <message>
        <source>Publish to folder:</source>
        <translation>Publicar en una carpeta:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Index file name</source>
        <translation>Nombre del archivo índice</translation>
    </message>
    <message>
        <source>Publish to FTP server</source>
        <translation>Publicar en un servidor FTP</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>FTP Folder</source>
        <translation>Carpeta FTP</translation>
    </message>
    <message>
        <source>The folder is created on the server when it does not exist.</source>
        <translation>La carpeta se crea en el servidor si no existe.</translation>
    </message>
    <message>
        <source>Insert to page</source>
        <translation>Insertar en una página</translation>
    </message>
    <message>
        <source>Open HTML page</source>
        <translation>Abrir página HTML</translation>
    </message>
    <message>
        <source>Choose the place for the gallery in your page.</source>
        <translation>Elija el lugar de la galería en su página.</translation>
    </message>
    <message>
        <source>The page dialog is not available yet.</source>
        <translation>El diálogo de página aún no está disponible.</translation>
    </message>
    <message>
        <source>Open web-page after publishing</source>
        <translation>Abrir la página web después de publicar</translation>
    </message>
    <message>
        <source>HTML object ID</source>
        <translation>ID del objeto HTML</translation>
    </message>
    <message>
        <source>Publish gallery</source>
        <translation>Publicar la galería</translation>
    </message>
    <message>
        <source>Gallery properties</source>
        <translation>Propiedades de la galería</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Select one image</source>
        <translation>Seleccione un archivo</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png *.gif)</source>
        <translation>Imágenes (*.jpg *.png *.gif)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Archivos MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Select one html page to open</source>
        <translation>Seleccione la página HTML que desea abrir</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm)</source>
        <translation>HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>Choose the FTP location to publish to.</source>
        <translation>Elija la ubicación FTP en la que publicar.</translation>
    </message>
    <message>
        <source>Turn pictures upright by their camera orientation</source>
        <translation>Poner las imágenes derechas según la orientación de la cámara</translation>
    </message>
    <message>
        <source>The logo file %1 no longer exists. The gallery keeps it until you choose another file or switch the logo off.</source>
        <translation>El archivo de logotipo %1 ya no existe. La galería lo conserva hasta que elija otro archivo o desactive el logotipo.</translation>
    </message>
    <message>
        <source>The sound file %1 no longer exists. The gallery keeps it until you choose another file or switch the sound off.</source>
        <translation>El archivo de sonido %1 ya no existe. La galería lo conserva hasta que elija otro archivo o desactive el sonido.</translation>
    </message>
    <message>
        <source>The image width and height must be whole numbers from %1 to %2 pixels.</source>
        <translation>El ancho y el alto de las imágenes deben ser números enteros de %1 a %2 píxeles.</translation>
    </message>
    <message>
        <source>Show position dots</source>
        <translation>Mostrar puntos de posición</translation>
    </message>
    <message>
        <source>Full screen button</source>
        <translation>Botón de pantalla completa</translation>
    </message>
    <message>
        <source>Picture follows a swipe or drag</source>
        <translation>La imagen sigue al deslizar o arrastrar</translation>
    </message>
</context>
<context>
    <name>PublishTarget</name>
    <message>
        <source>Unknown protocol &quot;%1&quot; for the server %2.</source>
        <translation>Protocolo «%1» desconocido para el servidor %2.</translation>
    </message>
</context>
<context>
    <name>RemoteImage</name>
    <message>
        <source>Invalid data or unsupported image format</source>
        <translation>Datos no válidos o formato de imagen no compatible</translation>
    </message>
    <message>
        <source>HTTP status code %1 %2</source>
        <translation>Código de estado HTTP %1 %2</translation>
    </message>
    <message>
        <source>Can&apos;t save image to the file</source>
        <translation>No se puede guardar la imagen en el archivo</translation>
    </message>
</context>
<context>
    <name>SftpFileManager</name>
    <message>
        <source>no such file or directory</source>
        <translation>no existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>a file of that name exists</source>
        <translation>ya existe un archivo con ese nombre</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>el sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <source>the server refused</source>
        <translation>el servidor lo rechazó</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>No se encontró el host %1</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>El host %1 rechazó la conexión</translation>
    </message>
    <message>
        <source>Connection to %1 failed: %2</source>
        <translation>Falló la conexión con %1: %2</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>The SFTP server %1 stopped answering: no progress for %2</source>
        <translation>El servidor SFTP %1 dejó de responder: sin progreso durante %2</translation>
    </message>
    <message>
        <source>Connecting to %1 failed: out of memory</source>
        <translation>Falló la conexión con %1: memoria insuficiente</translation>
    </message>
    <message>
        <source>Connecting to %1 failed: %2</source>
        <translation>Falló la conexión con %1: %2</translation>
    </message>
    <message>
        <source>Connecting to %1 failed: the server showed no host key</source>
        <translation>Falló la conexión con %1: el servidor no mostró ninguna clave de host</translation>
    </message>
    <message>
        <source>Connecting to %1 failed: the server&apos;s host key could not be read</source>
        <translation>Falló la conexión con %1: no se pudo leer la clave de host del servidor</translation>
    </message>
    <message>
        <source>WARNING: the host key of the SFTP server %1 has changed!
It is now %2 %3. Someone may be listening in between; publishing stopped.</source>
        <translation>ATENCIÓN: ¡la clave de host del servidor SFTP %1 ha cambiado!
Ahora es %2 %3. Puede que alguien esté escuchando en medio; la publicación se detuvo.</translation>
    </message>
    <message>
        <source>The host key of the SFTP server %1 is not trusted yet:
%2 %3</source>
        <translation>La clave de host del servidor SFTP %1 aún no es de confianza:
%2 %3</translation>
    </message>
    <message>
        <source>Login to %1 failed: %2</source>
        <translation>Falló el inicio de sesión en %1: %2</translation>
    </message>
    <message>
        <source>Login to %1 failed: the server refused the user name or password</source>
        <translation>Falló el inicio de sesión en %1: el servidor rechazó el usuario o la contraseña</translation>
    </message>
    <message>
        <source>The server %1 offers no SFTP: %2</source>
        <translation>El servidor %1 no ofrece SFTP: %2</translation>
    </message>
    <message>
        <source>The SFTP server %1 did not say where the login lands: %2</source>
        <translation>El servidor SFTP %1 no indicó la carpeta de inicio de sesión: %2</translation>
    </message>
    <message>
        <source>The SFTP location %1 has no user name</source>
        <translation>La ubicación SFTP %1 no tiene nombre de usuario</translation>
    </message>
    <message>
        <source>Can&apos;t create path</source>
        <translation>No se puede crear la ruta</translation>
    </message>
    <message>
        <source>Creating directory &quot;%1&quot; failed: %2</source>
        <translation>Falló la creación de la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>Uploading file &quot;%1&quot; failed: %2</source>
        <translation>Falló la subida del archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>No se puede leer el archivo</translation>
    </message>
    <message>
        <source>Can&apos;t list folder</source>
        <translation>No se puede listar la carpeta</translation>
    </message>
    <message>
        <source>Can&apos;t remove file</source>
        <translation>No se puede eliminar el archivo</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>El archivo es demasiado grande</translation>
    </message>
</context>
<context>
    <name>TrustDialog</name>
    <message>
        <source>Server identity changed</source>
        <translation>La identidad del servidor ha cambiado</translation>
    </message>
    <message>
        <source>WARNING: the certificate of %1 has changed!</source>
        <translation>ADVERTENCIA: ¡el certificado de %1 ha cambiado!</translation>
    </message>
    <message>
        <source>WARNING: the host key of %1 has changed!</source>
        <translation>ADVERTENCIA: ¡la clave de host de %1 ha cambiado!</translation>
    </message>
    <message>
        <source>This is not the identity you trusted for this server before. Someone may be intercepting the connection to read your password and change what you publish. Trust it only if the server&apos;s owner confirms the new fingerprint below.</source>
        <translation>Esta no es la identidad en la que confiaba para este servidor. Alguien podría estar interceptando la conexión para leer su contraseña y cambiar lo que publica. Confíe en ella solo si el propietario del servidor confirma la nueva huella de abajo.</translation>
    </message>
    <message>
        <source>Untrusted server</source>
        <translation>Servidor no confiable</translation>
    </message>
    <message>
        <source>The certificate of %1 is not vouched for by any authority on this computer.</source>
        <translation>Ninguna autoridad de este equipo respalda el certificado de %1.</translation>
    </message>
    <message>
        <source>The host key of %1 has not been seen before.</source>
        <translation>La clave de host de %1 no se ha visto antes.</translation>
    </message>
    <message>
        <source>Compare the fingerprint below with the one your hosting provider gives. If they match, trust it for this server and publish; it will not be asked again.</source>
        <translation>Compare la huella de abajo con la que indica su proveedor de alojamiento. Si coinciden, confíe en ella para este servidor y publique; no se le volverá a preguntar.</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Sujeto:</translation>
    </message>
    <message>
        <source>Issuer:</source>
        <translation>Emisor:</translation>
    </message>
    <message>
        <source>Valid:</source>
        <translation>Válido:</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>del %1 al %2</translation>
    </message>
    <message>
        <source>Key type:</source>
        <translation>Tipo de clave:</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>Huella SHA-256:</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Confiar en la nueva identidad</translation>
    </message>
    <message>
        <source>Trust and publish</source>
        <translation>Confiar y publicar</translation>
    </message>
    <message>
        <source>The server&apos;s owner confirmed this new fingerprint</source>
        <translation>El propietario del servidor ha confirmado esta nueva huella</translation>
    </message>
</context>
</TS>
