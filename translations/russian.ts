<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AddPicturesFlow</name>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Select one or more images to open</source>
        <translation>Выберите одно или несколько изображений</translation>
    </message>
    <message>
        <source>Select folder with images</source>
        <translation>Выберите папку с изображениями</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the gallery</source>
        <translation>
            <numerusform>%n уже в галерее</numerusform>
            <numerusform>%n уже в галерее</numerusform>
            <numerusform>%n уже в галерее</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddUrlDlg</name>
    <message>
        <source>Add images from URL</source>
        <translation>Добавить изображения по URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Number of photos</source>
        <translation>Количество фотографий</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DownloadFlow</name>
    <message>
        <source>Loading images</source>
        <translation>Загрузка изображений</translation>
    </message>
    <message>
        <source>Can&apos;t download image %1</source>
        <translation>Не удаётся скачать изображение %1</translation>
    </message>
    <message>
        <source>Skip this image?</source>
        <translation>Пропустить это изображение?</translation>
    </message>
</context>
<context>
    <name>ExpGalleryDlg</name>
    <message>
        <source>Page structure</source>
        <translation>Структура страницы</translation>
    </message>
    <message>
        <source>Selection color</source>
        <translation>Цвет выделения</translation>
    </message>
    <message>
        <source>Click inside the page to select where you want your gallery to appear</source>
        <translation>Щёлкните по странице, чтобы выбрать, где должна появиться галерея</translation>
    </message>
    <message>
        <source>Insert before</source>
        <translation>Вставить перед</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Опубликовать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Unable to open file&quot;%1&quot;</source>
        <translation>Не удаётся открыть файл &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Insert the gallery into %1</source>
        <translation>Вставка галереи в %1</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>This publishing target cannot read files back</source>
        <translation>Это место публикации не позволяет читать файлы обратно</translation>
    </message>
    <message>
        <source>This publishing target cannot remove files</source>
        <translation>Это место публикации не позволяет удалять файлы</translation>
    </message>
    <message>
        <source>This publishing target cannot list folders</source>
        <translation>Это место публикации не позволяет просматривать папки</translation>
    </message>
</context>
<context>
    <name>FlickrPhotoset</name>
    <message>
        <source>Invalid url</source>
        <translation>Неверный URL</translation>
    </message>
    <message>
        <source>API key not found</source>
        <translation>Ключ API не найден</translation>
    </message>
    <message>
        <source>User ID not found</source>
        <translation>Идентификатор пользователя не найден</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Ошибка %1: %2</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>FTP names and passwords cannot contain line breaks</source>
        <translation>Имена и пароли FTP не могут содержать переводы строк</translation>
    </message>
    <message>
        <source>Not connected to an FTP server</source>
        <translation>Нет соединения с FTP-сервером</translation>
    </message>
    <message>
        <source>The FTP server %1 sent an invalid reply</source>
        <translation>FTP-сервер %1 прислал недопустимый ответ</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>Узел %1 не найден</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>Узел %1 отклонил соединение</translation>
    </message>
    <message>
        <source>Connection to %1 failed: %2</source>
        <translation>Не удалось соединиться с %1: %2</translation>
    </message>
    <message>
        <source>The FTP server %1 closed the connection during the upload of &quot;%2&quot;</source>
        <translation>FTP-сервер %1 закрыл соединение во время загрузки «%2»</translation>
    </message>
    <message>
        <source>The FTP server %1 closed the connection</source>
        <translation>FTP-сервер %1 закрыл соединение</translation>
    </message>
    <message>
        <source>The certificate of the FTP server %1 is not trusted:
%2</source>
        <translation>Сертификат FTP-сервера %1 не является доверенным:
%2</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2</source>
        <translation>Не удалось установить защищённое соединение с %1: %2</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 секунду</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>The upload of &quot;%1&quot; to %2 stalled: no progress for %3</source>
        <translation>Загрузка «%1» на %2 остановилась: нет продвижения в течение %3</translation>
    </message>
    <message>
        <source>The FTP server %1 did not answer within %2</source>
        <translation>FTP-сервер %1 не ответил в течение %2</translation>
    </message>
    <message>
        <source>Connecting to %1 failed:</source>
        <translation>Не удалось подключиться к %1:</translation>
    </message>
    <message>
        <source>The FTP server %1 does not offer TLS:</source>
        <translation>FTP-сервер %1 не поддерживает TLS:</translation>
    </message>
    <message>
        <source>The FTP server %1 refused to protect the transfers:</source>
        <translation>FTP-сервер %1 отказался защищать передачу данных:</translation>
    </message>
    <message>
        <source>Login failed:</source>
        <translation>Не удалось войти:</translation>
    </message>
    <message>
        <source>Changing directory to &quot;%1&quot; failed:</source>
        <translation>Не удалось перейти в папку «%1»:</translation>
    </message>
    <message>
        <source>Creating directory &quot;%1&quot; failed:</source>
        <translation>Не удалось создать папку «%1»:</translation>
    </message>
    <message>
        <source>Uploading file &quot;%1&quot; failed:</source>
        <translation>Не удалось загрузить файл «%1»:</translation>
    </message>
    <message>
        <source>The source of &quot;%1&quot; cannot be read</source>
        <translation>Не удаётся прочитать источник «%1»</translation>
    </message>
    <message>
        <source>Could not open the data connection to %1: %2</source>
        <translation>Не удалось открыть соединение для данных с %1: %2</translation>
    </message>
    <message>
        <source>The source of &quot;%1&quot; went away</source>
        <translation>Источник «%1» исчез</translation>
    </message>
    <message>
        <source>Reading the source of &quot;%1&quot; failed: %2</source>
        <translation>Не удалось прочитать источник «%1»: %2</translation>
    </message>
    <message>
        <source>The FTP server %1 ended the upload of &quot;%2&quot; before all data was sent</source>
        <translation>FTP-сервер %1 завершил загрузку «%2» до получения всех данных</translation>
    </message>
    <message>
        <source>The FTP server %1 sent a reply of more than %2 lines or %3 KB; the connection was closed</source>
        <translation>FTP-сервер %1 прислал ответ длиннее %2 строк или %3 КБ; соединение закрыто</translation>
    </message>
    <message>
        <source>The FTP server %1 did not complete its reply within %2</source>
        <translation>FTP-сервер %1 не завершил ответ в течение %2</translation>
    </message>
    <message>
        <source>Downloading file &quot;%1&quot; failed:</source>
        <translation>Не удалось скачать файл «%1»:</translation>
    </message>
    <message>
        <source>Deleting file &quot;%1&quot; failed:</source>
        <translation>Не удалось удалить файл «%1»:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; on %2 is larger than %3 bytes</source>
        <translation>Файл «%1» на %2 больше %3 байт</translation>
    </message>
    <message>
        <source>Asking for the current directory failed:</source>
        <translation>Не удалось узнать текущий каталог:</translation>
    </message>
</context>
<context>
    <name>FtpFileManager</name>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
</context>
<context>
    <name>FtpManager</name>
    <message>
        <source>FTP Location Manager</source>
        <translation>Диспетчер FTP-адресов</translation>
    </message>
    <message>
        <source>Ftp location</source>
        <translation>FTP-адрес</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>FTP Server</source>
        <translation>FTP-сервер</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Passive mode</source>
        <translation>Пассивный режим</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Test FTP location</source>
        <translation>Проверить соединение</translation>
    </message>
    <message>
        <source>New location</source>
        <translation>Новый адрес</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Unable to connect to the FTP server</source>
        <translation>Не удаётся подключиться к FTP-серверу</translation>
    </message>
    <message>
        <source>Connection ok</source>
        <translation>Соединение установлено</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Keep passwords in the system keyring when there is one</source>
        <translation>Хранить пароли в системной связке ключей, если она есть</translation>
    </message>
    <message>
        <source>FTPS (explicit TLS)</source>
        <translation>FTPS (явный TLS)</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>No file name given</source>
        <translation>Не указано имя файла</translation>
    </message>
    <message>
        <source>Unsupported project version</source>
        <translation>Неподдерживаемая версия проекта</translation>
    </message>
    <message>
        <source>This file is not a tesra project.</source>
        <translation>Этот файл не является проектом tesra.</translation>
    </message>
    <message>
        <source>The settings are nested more than %1 levels deep; this is not a tesra project.</source>
        <translation>Настройки вложены глубже чем на %1 уровней; это не проект tesra.</translation>
    </message>
</context>
<context>
    <name>GalleryCommand</name>
    <message>
        <source>Add pictures</source>
        <translation>Добавить изображения</translation>
    </message>
    <message>
        <source>Remove pictures</source>
        <translation>Удалить изображения</translation>
    </message>
    <message>
        <source>Move pictures</source>
        <translation>Переместить изображения</translation>
    </message>
    <message>
        <source>Sort pictures</source>
        <translation>Сортировать изображения</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Edit headline</source>
        <translation>Изменить заголовок</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Изменить описание</translation>
    </message>
    <message>
        <source>Change effect</source>
        <translation>Изменить эффект</translation>
    </message>
    <message>
        <source>Change segments</source>
        <translation>Изменить число сегментов</translation>
    </message>
    <message>
        <source>Change link target</source>
        <translation>Изменить цель ссылки</translation>
    </message>
    <message>
        <source>Edit link</source>
        <translation>Изменить ссылку</translation>
    </message>
    <message>
        <source>Change properties</source>
        <translation>Изменить свойства</translation>
    </message>
</context>
<context>
    <name>GalleryExport</name>
    <message>
        <source>The gallery property %1 must be a whole number, not &quot;%2&quot;.</source>
        <translation>Свойство галереи %1 должно быть целым числом, а не «%2».</translation>
    </message>
    <message>
        <source>The gallery property %1 must be a number, not &quot;%2&quot;.</source>
        <translation>Свойство галереи %1 должно быть числом, а не «%2».</translation>
    </message>
    <message>
        <source>The gallery number &quot;%1&quot; may hold only letters, digits, &quot;-&quot; and &quot;_&quot;.</source>
        <translation>Номер галереи «%1» может содержать только буквы, цифры, «-» и «_».</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>Кодировка «%1» неизвестна.</translation>
    </message>
    <message>
        <source>Exporting engine</source>
        <translation>Экспорт проигрывателя</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Не удаётся открыть файл</translation>
    </message>
    <message>
        <source>Invalid template</source>
        <translation>Недопустимый шаблон</translation>
    </message>
    <message>
        <source>Index file not specified</source>
        <translation>Не указан индексный файл</translation>
    </message>
    <message>
        <source>Exporting images</source>
        <translation>Экспорт изображений</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Error processing file</source>
        <translation>Ошибка при обработке файла</translation>
    </message>
    <message>
        <source>No image writer for this file type</source>
        <translation>Нет модуля записи изображений для этого типа файла</translation>
    </message>
    <message>
        <source>Can&apos;t load image</source>
        <translation>Не удаётся загрузить изображение</translation>
    </message>
    <message>
        <source>The image size %1 x %2 is not valid: width and height must be between 1 and %3 pixels.</source>
        <translation>Размер изображения %1 x %2 недопустим: ширина и высота должны быть от 1 до %3 пикселей.</translation>
    </message>
    <message>
        <source>The gallery property %1 must be a colour such as #ff8800, not &quot;%2&quot;.</source>
        <translation>Свойство галереи %1 должно быть цветом, например #ff8800, а не «%2».</translation>
    </message>
    <message>
        <source>The gallery property %1 must be true or false, not &quot;%2&quot;.</source>
        <translation>Свойство галереи %1 должно быть true или false, а не «%2».</translation>
    </message>
    <message>
        <source>The gallery property %1 may hold only letters, digits, spaces and &quot;-&quot;, not &quot;%2&quot;.</source>
        <translation>Свойство галереи %1 может содержать только буквы, цифры, пробелы и «-», а не «%2».</translation>
    </message>
    <message>
        <source>The gallery property %1 is not a font name: &quot;%2&quot;.</source>
        <translation>Свойство галереи %1 не является названием шрифта: «%2».</translation>
    </message>
    <message>
        <source>The gallery property %1 must be an http, https, mailto or relative link, not &quot;%2&quot;.</source>
        <translation>Свойство галереи %1 должно быть ссылкой http, https, mailto или относительной ссылкой, а не «%2».</translation>
    </message>
    <message>
        <source>The gallery property %1 is not a file name: &quot;%2&quot;.</source>
        <translation>Свойство галереи %1 не является именем файла: «%2».</translation>
    </message>
    <message>
        <source>The logo %1 is not a picture; choose a JPEG, PNG or GIF file.</source>
        <translation>Логотип %1 не является изображением; выберите файл JPEG, PNG или GIF.</translation>
    </message>
    <message>
        <source>The sound %1 is not an audio file the player can play; choose an MP3, OGG, WAV, M4A, FLAC or WebM file.</source>
        <translation>Звук %1 не является аудиофайлом, который может воспроизвести проигрыватель; выберите файл MP3, OGG, WAV, M4A, FLAC или WebM.</translation>
    </message>
    <message>
        <source>The link of the picture %1 must be an http, https, mailto or relative link, not &quot;%2&quot;.</source>
        <translation>Ссылка изображения %1 должна быть ссылкой http, https, mailto или относительной ссылкой, а не «%2».</translation>
    </message>
    <message>
        <source>The logo %1 was not found; the gallery is published without it.</source>
        <translation>Логотип %1 не найден; галерея публикуется без него.</translation>
    </message>
    <message>
        <source>The sound %1 was not found; the gallery is published without it.</source>
        <translation>Звук %1 не найден; галерея публикуется без него.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; would be written outside the publishing folder %2; nothing was published.</source>
        <translation>Файл «%1» был бы записан за пределами папки публикации %2; ничего не опубликовано.</translation>
    </message>
    <message>
        <source>Publishing would overwrite %1, a picture of this gallery; nothing was published. Choose another output folder or move the picture.</source>
        <translation>Публикация перезаписала бы %1, изображение этой галереи; ничего не опубликовано. Выберите другую папку или переместите изображение.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; nothing was published.</source>
        <translation>%1 не является обычным файлом; ничего не опубликовано.</translation>
    </message>
    <message>
        <source>Can&apos;t keep a copy of the page %1 as %2; nothing was published.</source>
        <translation>Не удаётся сохранить копию страницы %1 как %2; ничего не опубликовано.</translation>
    </message>
    <message>
        <source>The page %1 was not made by tesra; it was kept as %2 before it was replaced.</source>
        <translation>Страница %1 создана не tesra; перед заменой она сохранена как %2.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Не обычный файл</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels: decoding it needs %3 MiB, more than the %4 MiB a picture may take.</source>
        <translation>Изображение имеет размер %1 x %2 пикселей: для декодирования нужно %3 МиБ, больше допустимых для изображения %4 МиБ.</translation>
    </message>
    <message>
        <source>The page %1 was not changed: its backup %2 could not be written.
%3</source>
        <translation>Страница %1 не изменена: не удалось записать её резервную копию %2.
%3</translation>
    </message>
    <message>
        <source>The page as it was is kept in %1.</source>
        <translation>Прежняя версия страницы сохранена в %1.</translation>
    </message>
    <message>
        <source>The page %1 was put back as it was, from its backup %2.</source>
        <translation>Страница %1 восстановлена в прежнем виде из резервной копии %2.</translation>
    </message>
    <message>
        <source>The page %1 could not be put back from its backup %2:
%3</source>
        <translation>Не удалось восстановить страницу %1 из резервной копии %2:
%3</translation>
    </message>
    <message>
        <source>These pictures are missing on disk, so nothing was published:
%1</source>
        <translation>Этих изображений нет на диске, поэтому ничего не опубликовано:
%1</translation>
    </message>
    <message>
        <source>The page %1 was changed while the gallery was published; it was left as it is. Publish again.</source>
        <translation>Страница %1 была изменена во время публикации галереи и оставлена как есть. Опубликуйте ещё раз.</translation>
    </message>
    <message>
        <source>unchanged, %1 of %2</source>
        <translation>без изменений, %1 из %2</translation>
    </message>
    <message>
        <source>The record of what was published could not be written, so the next run publishes everything again.</source>
        <translation>Не удалось записать сведения об опубликованном, поэтому следующая публикация запишет всё заново.</translation>
    </message>
</context>
<context>
    <name>ImageAdvancedDlg</name>
    <message>
        <source>Images - Advanced settings</source>
        <translation>Изображения — дополнительные настройки</translation>
    </message>
    <message>
        <source>Image quality</source>
        <translation>Качество изображений</translation>
    </message>
    <message>
        <source>Transition time</source>
        <translation>Время перехода</translation>
    </message>
    <message>
        <source>Segment transition delay</source>
        <translation>Задержка между сегментами</translation>
    </message>
    <message>
        <source>Z-Distance</source>
        <translation>Расстояние по Z</translation>
    </message>
    <message>
        <source>Segments distance</source>
        <translation>Расстояние между сегментами</translation>
    </message>
    <message>
        <source>Transition type</source>
        <translation>Тип перехода</translation>
    </message>
    <message>
        <source>Number of seconds for each element to be turned</source>
        <translation>Сколько секунд поворачивается каждый элемент</translation>
    </message>
    <message>
        <source>Number of seconds from one element starting to turn to the next element starting</source>
        <translation>Сколько секунд проходит от начала поворота одного элемента до начала поворота следующего</translation>
    </message>
    <message>
        <source>Segments are moving closer or further to the camera</source>
        <translation>Сегменты приближаются к камере или удаляются от неё</translation>
    </message>
    <message>
        <source>Distance between segments during transition</source>
        <translation>Расстояние между сегментами во время перехода</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>ImageView</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p{ white-space: pre-wrap; font-family:&apos;Tahoma;Lucida Grande&apos;; font-style:normal; font-weight:normal; font-size:16px; color:#999999; margin-top:0px; margin-left:0px; margin-bottom:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;font-size:28px;&quot;&gt;1) Drag&amp;amp;drop images or folders with images HERE to get started, or click &lt;img src=&quot;:/toolbar/add_24.png&quot; /&gt; &quot;Add images...&quot; button to find images on your computer.&lt;/p&gt;&lt;br&gt;&lt;p&gt;2) Add descriptions and set gallery properties &lt;img src=&quot;:/toolbar/prop_24.png&quot; /&gt;.&lt;br&gt;3) Publish your photo gallery to your server or to a local drive using &lt;img src=&quot;:/toolbar/publish_24.png&quot; /&gt; &quot;Publish gallery&quot; button.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p{ white-space: pre-wrap; font-family:&apos;Tahoma;Lucida Grande&apos;; font-style:normal; font-weight:normal; font-size:16px; color:#999999; margin-top:0px; margin-left:0px; margin-bottom:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;font-size:28px;&quot;&gt;1) Чтобы начать, перетащите СЮДА изображения или папки с изображениями или нажмите кнопку &lt;img src=&quot;:/toolbar/add_24.png&quot; /&gt; «Добавить изображения...», чтобы найти изображения на компьютере.&lt;/p&gt;&lt;br&gt;&lt;p&gt;2) Добавьте описания и задайте свойства галереи &lt;img src=&quot;:/toolbar/prop_24.png&quot; /&gt;.&lt;br&gt;3) Опубликуйте фотогалерею на своём сервере или на локальном диске кнопкой &lt;img src=&quot;:/toolbar/publish_24.png&quot; /&gt; «Опубликовать галерею».&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LocalFileManager</name>
    <message>
        <source>Can&apos;t create path</source>
        <translation>Не удаётся создать путь</translation>
    </message>
    <message>
        <source>Can&apos;t create file</source>
        <translation>Не удаётся создать файл</translation>
    </message>
    <message>
        <source>Error writing to file</source>
        <translation>Ошибка записи в файл</translation>
    </message>
    <message>
        <source>File not exists</source>
        <translation>Файл не существует</translation>
    </message>
    <message>
        <source>Error reading file</source>
        <translation>Ошибка чтения файла</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Не удаётся открыть файл</translation>
    </message>
    <message>
        <source>Can&apos;t remove file</source>
        <translation>Не удаётся удалить файл</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случайно</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Абзац</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Эффект</translation>
    </message>
    <message>
        <source>Add headline</source>
        <translation>Добавьте заголовок</translation>
    </message>
    <message>
        <source>Add description</source>
        <translation>Добавьте описание</translation>
    </message>
    <message>
        <source>Target link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>target</source>
        <translation>окно</translation>
    </message>
    <message>
        <source>Segments:</source>
        <translation>Сегменты:</translation>
    </message>
    <message>
        <source>Publish Gallery</source>
        <translation>Опубликовать галерею</translation>
    </message>
    <message>
        <source>Add images to gallery</source>
        <translation>Добавить изображения в галерею</translation>
    </message>
    <message>
        <source>Add images from Picasa</source>
        <translation>Добавить изображения из Picasa</translation>
    </message>
    <message>
        <source>Delete selected images</source>
        <translation>Удалить выбранные изображения</translation>
    </message>
    <message>
        <source>Move up selected images</source>
        <translation>Переместить выбранные изображения вверх</translation>
    </message>
    <message>
        <source>Move down selected images</source>
        <translation>Переместить выбранные изображения вниз</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Сортировать по</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items selected</source>
        <translation>
            <numerusform>Выбрано %1 из %n</numerusform>
            <numerusform>Выбрано %1 из %n</numerusform>
            <numerusform>Выбрано %1 из %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n изображение</numerusform>
            <numerusform>%n изображения</numerusform>
            <numerusform>%n изображений</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>default</source>
        <translation>по умолчанию</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;%1 builds animated image galleries for web pages: a slideshow whose pictures are cut into segments that turn in 3-D, published to a folder, an FTP server or an existing page.&lt;/p&gt;&lt;p&gt;Built with Qt %3, used under the GNU Lesser General Public License version 3.&lt;br&gt;Uses Crypto++, used under the Boost Software License 1.0.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 %2&lt;/h3&gt;&lt;p&gt;%1 создаёт анимированные галереи изображений для веб-страниц: слайд-шоу, изображения которого разрезаны на сегменты, поворачивающиеся в 3D, с публикацией в папку, на FTP-сервер или в существующую страницу.&lt;/p&gt;&lt;p&gt;Создано с Qt %3 по лицензии GNU Lesser General Public License версии 3.&lt;br&gt;Использует Crypto++ по лицензии Boost Software License 1.0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>These pictures are missing on disk, so nothing was published. Find them again or remove them from the gallery:
%1</source>
        <translation>Этих изображений нет на диске, поэтому ничего не опубликовано. Найдите их или удалите из галереи:
%1</translation>
    </message>
    <message>
        <source>These pictures are missing on disk:
%1

Publish the gallery without them this time? They stay in the project. Otherwise nothing is published.</source>
        <translation>Этих изображений нет на диске:
%1

Опубликовать галерею на этот раз без них? Они остаются в проекте. Иначе ничего не публикуется.</translation>
    </message>
    <message>
        <source>Publishing was cancelled. The files written before that stay in %1, but the gallery there is incomplete: publish it again or remove them.</source>
        <translation>Публикация отменена. Уже записанные файлы остаются в %1, но галерея там неполная: опубликуйте её снова или удалите их.</translation>
    </message>
    <message>
        <source>Select one picture to describe it.</source>
        <translation>Выберите одно изображение, чтобы добавить описание.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Propert&amp;ies</source>
        <translation>С&amp;войства</translation>
    </message>
    <message>
        <source>&amp;Publish</source>
        <translation>О&amp;публиковать</translation>
    </message>
    <message>
        <source>&amp;Add images...</source>
        <translation>&amp;Добавить изображения...</translation>
    </message>
    <message>
        <source>Add images from &amp;folder...</source>
        <translation>Добавить &amp;изображения из папки...</translation>
    </message>
    <message>
        <source>Add images from Fl&amp;ickr...</source>
        <translation>Добавить изображения из &amp;Flickr...</translation>
    </message>
    <message>
        <source>Add images from Photo&amp;bucket...</source>
        <translation>Добавить изображения из &amp;Photobucket...</translation>
    </message>
    <message>
        <source>Add images from Pi&amp;casa...</source>
        <translation>Д&amp;обавить изображения из Picasa...</translation>
    </message>
    <message>
        <source>&amp;Delete selected</source>
        <translation>&amp;Удалить выбранные</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Вв&amp;ерх</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>В&amp;низ</translation>
    </message>
    <message>
        <source>Rotate &amp;right</source>
        <translation>&amp;Повернуть вправо</translation>
    </message>
    <message>
        <source>Rotate &amp;left</source>
        <translation>Повернуть &amp;влево</translation>
    </message>
    <message>
        <source>&amp;Caption</source>
        <translation>&amp;Заголовок</translation>
    </message>
    <message>
        <source>File &amp;name</source>
        <translation>&amp;Имя файла</translation>
    </message>
    <message>
        <source>File &amp;size</source>
        <translation>&amp;Размер файла</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Дата</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>&amp;По возрастанию</translation>
    </message>
    <message>
        <source>D&amp;escending</source>
        <translation>По &amp;убыванию</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>О &amp;программе</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>&amp;О Qt</translation>
    </message>
    <message>
        <source>&amp;Gallery</source>
        <translation>&amp;Галерея</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>&amp;Недавние</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Изображения</translation>
    </message>
    <message>
        <source>&amp;Sort by</source>
        <translation>&amp;Сортировать по</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>П&amp;араметры</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>picture %1 of %2</source>
        <translation>изображение %1 из %2</translation>
    </message>
    <message>
        <source>The gallery was published to %1.</source>
        <translation>Галерея опубликована в %1.</translation>
    </message>
    <message>
        <source>Publish e&amp;verything again</source>
        <translation>Опубликовать всё &amp;заново</translation>
    </message>
    <message>
        <source>Re&amp;move pictures no longer in the gallery</source>
        <translation>&amp;Удалять изображения, которых больше нет в галерее</translation>
    </message>
</context>
<context>
    <name>NetworkFetch</name>
    <message>
        <source>No reply from %1 for %2 seconds</source>
        <translation>Нет ответа от %1 в течение %2 секунд</translation>
    </message>
    <message>
        <source>The reply from %1 is larger than %2 MB</source>
        <translation>Ответ от %1 больше %2 МБ</translation>
    </message>
</context>
<context>
    <name>OnlineImport</name>
    <message>
        <source>Add URL to your flickr photostream, photoset or single photo.
For example, %1</source>
        <translation>Введите URL вашей ленты Flickr, альбома или отдельной фотографии.
Например, %1</translation>
    </message>
    <message>
        <source>Add URL to your photobucket album or single image.
For example, %1</source>
        <translation>Введите URL вашего альбома Photobucket или отдельного изображения.
Например, %1</translation>
    </message>
    <message>
        <source>Add URL to your picasa album or single image.
For example, %1</source>
        <translation>Введите URL вашего альбома Picasa или отдельного изображения.
Например, %1</translation>
    </message>
    <message>
        <source>Not supported URL</source>
        <translation>URL не поддерживается</translation>
    </message>
</context>
<context>
    <name>PageEditor</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Не удаётся открыть файл &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The page is not valid %1 throughout; it would change in other places too.</source>
        <translation>Страница не везде является допустимым текстом в %1; она изменилась бы и в других местах.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Tesra publishing error</source>
        <translation>Ошибка публикации Tesra</translation>
    </message>
    <message>
        <source>Unable to open file&quot;%1&quot;</source>
        <translation>Не удаётся открыть файл &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The backup does not match the page.</source>
        <translation>Резервная копия не совпадает со страницей.</translation>
    </message>
    <message>
        <source>Error writing to file &quot;%1&quot;</source>
        <translation>Ошибка записи в файл &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The page is unchanged; its backup is &quot;%1&quot;.</source>
        <translation>Страница не изменена; её резервная копия — &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PasswordStore</name>
    <message>
        <source>The keyring did not answer within %1 seconds</source>
        <translation>Связка ключей не ответила за %1 с</translation>
    </message>
    <message>
        <source>The keyring failed: %1</source>
        <translation>Ошибка связки ключей: %1</translation>
    </message>
</context>
<context>
    <name>PhotobucketHosting</name>
    <message>
        <source>Invalid url</source>
        <translation>Неверный URL</translation>
    </message>
    <message>
        <source>Image not found</source>
        <translation>Изображение не найдено</translation>
    </message>
</context>
<context>
    <name>PicasaHosting</name>
    <message>
        <source>Invalid url</source>
        <translation>Неверный URL</translation>
    </message>
    <message>
        <source>Not a photo feed</source>
        <translation>Это не лента фотографий</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
</context>
<context>
    <name>ProjectFlow</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... и ещё %n</numerusform>
            <numerusform>... и ещё %n</numerusform>
            <numerusform>... и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>New gallery</source>
        <translation>Новая галерея</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>Сохранить изменения в %1 перед закрытием?</translation>
    </message>
    <message>
        <source>Open Gallery</source>
        <translation>Открыть галерею</translation>
    </message>
    <message>
        <source>Image gallery (*.%1)</source>
        <translation>Галерея изображений (*.%1)</translation>
    </message>
    <message>
        <source>Can&apos;t open the gallery %1
%2</source>
        <translation>Не удаётся открыть галерею %1
%2</translation>
    </message>
    <message>
        <source>The gallery %1 could not be read completely
%2</source>
        <translation>Галерею %1 не удалось прочитать полностью
%2</translation>
    </message>
    <message>
        <source>These pictures of the gallery are missing on disk. They stay in the list with their texts, but the gallery cannot be published until they are found again or removed:
%1</source>
        <translation>Этих изображений галереи нет на диске. Они остаются в списке со своими текстами, но галерею нельзя опубликовать, пока они не найдены или не удалены:
%1</translation>
    </message>
    <message>
        <source>Can&apos;t save the gallery to %1
%2</source>
        <translation>Не удаётся сохранить галерею в %1
%2</translation>
    </message>
    <message>
        <source>Save Gallery as...</source>
        <translation>Сохранить галерею как...</translation>
    </message>
</context>
<context>
    <name>PropDlg</name>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случайно</translation>
    </message>
    <message>
        <source>UpDown</source>
        <translation>Вверх-вниз</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Растворение</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Опубликовать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Slide Show title</source>
        <translation>Название слайд-шоу</translation>
    </message>
    <message>
        <source>Show shadow</source>
        <translation>Показывать тень</translation>
    </message>
    <message>
        <source>Show controls</source>
        <translation>Показывать кнопки управления</translation>
    </message>
    <message>
        <source>Auto Loop</source>
        <translation>Повторять по кругу</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Change loading frame</source>
        <translation>Изменить заставку загрузки</translation>
    </message>
    <message>
        <source>Loading color</source>
        <translation>Цвет при загрузке</translation>
    </message>
    <message>
        <source>Show logo</source>
        <translation>Показывать логотип</translation>
    </message>
    <message>
        <source>Standard Logo</source>
        <translation>Стандартный логотип</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Play audio file</source>
        <translation>Воспроизводить аудиофайл</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Размер изображений</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Свой размер</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Number of segments (default)</source>
        <translation>Число сегментов (по умолчанию)</translation>
    </message>
    <message>
        <source>Rotation direction (default)</source>
        <translation>Направление поворота (по умолчанию)</translation>
    </message>
    <message>
        <source>Delay between rotations</source>
        <translation>Пауза между поворотами</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Target link (default)</source>
        <translation>Ссылка (по умолчанию)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Дополнительно...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Show descriptions</source>
        <translation>Показывать описания</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Переход</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Абзац</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Ссылки</translation>
    </message>
    <message>
        <source>Normal color</source>
        <translation>Обычный цвет</translation>
    </message>
    <message>
        <source>Hover color</source>
        <translation>Цвет при наведении</translation>
    </message>
    <message>
        <source>Publishing method:</source>
        <translation>Способ публикации:</translation>
    </message>
    <message>
        <source>Publish to folder:</source>
        <translation>Опубликовать в папку:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Index file name</source>
        <translation>Имя индексного файла</translation>
    </message>
    <message>
        <source>Publish to FTP server</source>
        <translation>Опубликовать на FTP-сервере</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Изменить...</translation>
    </message>
    <message>
        <source>FTP Folder</source>
        <translation>Папка на FTP</translation>
    </message>
    <message>
        <source>The folder is created on the server when it does not exist.</source>
        <translation>Если папки на сервере нет, она будет создана.</translation>
    </message>
    <message>
        <source>Insert to page</source>
        <translation>Вставить в страницу</translation>
    </message>
    <message>
        <source>Open HTML page</source>
        <translation>Открыть HTML-страницу</translation>
    </message>
    <message>
        <source>Choose the place for the gallery in your page.</source>
        <translation>Выберите место для галереи на своей странице.</translation>
    </message>
    <message>
        <source>The page dialog is not available yet.</source>
        <translation>Окно вставки в страницу пока недоступно.</translation>
    </message>
    <message>
        <source>Open web-page after publishing</source>
        <translation>Открыть веб-страницу после публикации</translation>
    </message>
    <message>
        <source>HTML object ID</source>
        <translation>ID HTML-объекта</translation>
    </message>
    <message>
        <source>Publish gallery</source>
        <translation>Опубликовать галерею</translation>
    </message>
    <message>
        <source>Gallery properties</source>
        <translation>Свойства галереи</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Select one image</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png *.gif)</source>
        <translation>Изображения (*.jpg *.png *.gif)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Файлы MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Select one html page to open</source>
        <translation>Выберите HTML-страницу</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm)</source>
        <translation>HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>Choose the FTP location to publish to.</source>
        <translation>Выберите FTP-адрес для публикации.</translation>
    </message>
    <message>
        <source>Turn pictures upright by their camera orientation</source>
        <translation>Поворачивать изображения по ориентации камеры</translation>
    </message>
    <message>
        <source>The logo file %1 no longer exists. The gallery keeps it until you choose another file or switch the logo off.</source>
        <translation>Файл логотипа %1 больше не существует. Галерея сохраняет его, пока вы не выберете другой файл или не отключите логотип.</translation>
    </message>
    <message>
        <source>The sound file %1 no longer exists. The gallery keeps it until you choose another file or switch the sound off.</source>
        <translation>Звуковой файл %1 больше не существует. Галерея сохраняет его, пока вы не выберете другой файл или не отключите звук.</translation>
    </message>
    <message>
        <source>The image width and height must be whole numbers from %1 to %2 pixels.</source>
        <translation>Ширина и высота изображений должны быть целыми числами от %1 до %2 пикселей.</translation>
    </message>
    <message>
        <source>Show position dots</source>
        <translation>Показывать точки положения</translation>
    </message>
    <message>
        <source>Full screen button</source>
        <translation>Кнопка полноэкранного режима</translation>
    </message>
    <message>
        <source>Picture follows a swipe or drag</source>
        <translation>Снимок следует за пальцем или мышью</translation>
    </message>
</context>
<context>
    <name>PublishTarget</name>
    <message>
        <source>Unknown protocol &quot;%1&quot; for the server %2.</source>
        <translation>Неизвестный протокол «%1» для сервера %2.</translation>
    </message>
</context>
<context>
    <name>RemoteImage</name>
    <message>
        <source>Invalid data or unsupported image format</source>
        <translation>Неверные данные или неподдерживаемый формат изображения</translation>
    </message>
    <message>
        <source>HTTP status code %1 %2</source>
        <translation>Код состояния HTTP %1 %2</translation>
    </message>
    <message>
        <source>Can&apos;t save image to the file</source>
        <translation>Не удаётся сохранить изображение в файл</translation>
    </message>
</context>
<context>
    <name>SftpFileManager</name>
    <message>
        <source>no such file or directory</source>
        <translation>нет такого файла или каталога</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>a file of that name exists</source>
        <translation>файл с таким именем уже существует</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>the server refused</source>
        <translation>сервер отказал</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>Узел %1 не найден</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>Узел %1 отклонил соединение</translation>
    </message>
    <message>
        <source>Connection to %1 failed: %2</source>
        <translation>Не удалось подключиться к %1: %2</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 секунда</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>The SFTP server %1 stopped answering: no progress for %2</source>
        <translation>SFTP-сервер %1 перестал отвечать: нет движения уже %2</translation>
    </message>
    <message>
        <source>Connecting to %1 failed: out of memory</source>
        <translation>Не удалось подключиться к %1: не хватает памяти</translation>
    </message>
    <message>
        <source>Connecting to %1 failed: %2</source>
        <translation>Не удалось подключиться к %1: %2</translation>
    </message>
    <message>
        <source>Connecting to %1 failed: the server showed no host key</source>
        <translation>Не удалось подключиться к %1: сервер не предъявил ключ узла</translation>
    </message>
    <message>
        <source>Connecting to %1 failed: the server&apos;s host key could not be read</source>
        <translation>Не удалось подключиться к %1: ключ узла сервера не читается</translation>
    </message>
    <message>
        <source>WARNING: the host key of the SFTP server %1 has changed!
It is now %2 %3. Someone may be listening in between; publishing stopped.</source>
        <translation>ВНИМАНИЕ: ключ узла SFTP-сервера %1 изменился!
Теперь это %2 %3. Возможно, соединение кто-то прослушивает; публикация остановлена.</translation>
    </message>
    <message>
        <source>The host key of the SFTP server %1 is not trusted yet:
%2 %3</source>
        <translation>Ключу узла SFTP-сервера %1 ещё нет доверия:
%2 %3</translation>
    </message>
    <message>
        <source>Login to %1 failed: %2</source>
        <translation>Не удалось войти на %1: %2</translation>
    </message>
    <message>
        <source>Login to %1 failed: the server refused the user name or password</source>
        <translation>Не удалось войти на %1: сервер отклонил имя пользователя или пароль</translation>
    </message>
    <message>
        <source>The server %1 offers no SFTP: %2</source>
        <translation>Сервер %1 не поддерживает SFTP: %2</translation>
    </message>
    <message>
        <source>The SFTP server %1 did not say where the login lands: %2</source>
        <translation>SFTP-сервер %1 не сообщил начальный каталог: %2</translation>
    </message>
    <message>
        <source>The SFTP location %1 has no user name</source>
        <translation>У SFTP-расположения %1 нет имени пользователя</translation>
    </message>
    <message>
        <source>Can&apos;t create path</source>
        <translation>Не удаётся создать путь</translation>
    </message>
    <message>
        <source>Creating directory &quot;%1&quot; failed: %2</source>
        <translation>Не удалось создать каталог «%1»: %2</translation>
    </message>
    <message>
        <source>Uploading file &quot;%1&quot; failed: %2</source>
        <translation>Не удалось загрузить файл «%1»: %2</translation>
    </message>
    <message>
        <source>Can&apos;t open file</source>
        <translation>Не удаётся открыть файл</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>Can&apos;t list folder</source>
        <translation>Не удаётся прочитать список каталога</translation>
    </message>
    <message>
        <source>Can&apos;t remove file</source>
        <translation>Не удаётся удалить файл</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>Файл слишком велик</translation>
    </message>
</context>
<context>
    <name>TrustDialog</name>
    <message>
        <source>Server identity changed</source>
        <translation>Подлинность сервера изменилась</translation>
    </message>
    <message>
        <source>WARNING: the certificate of %1 has changed!</source>
        <translation>ВНИМАНИЕ: сертификат %1 изменился!</translation>
    </message>
    <message>
        <source>WARNING: the host key of %1 has changed!</source>
        <translation>ВНИМАНИЕ: ключ хоста %1 изменился!</translation>
    </message>
    <message>
        <source>This is not the identity you trusted for this server before. Someone may be intercepting the connection to read your password and change what you publish. Trust it only if the server&apos;s owner confirms the new fingerprint below.</source>
        <translation>Это не та подлинность, которой вы доверяли для этого сервера раньше. Возможно, кто-то перехватывает соединение, чтобы прочитать ваш пароль и изменить публикуемое. Доверяйте ей, только если владелец сервера подтвердит новый отпечаток ниже.</translation>
    </message>
    <message>
        <source>Untrusted server</source>
        <translation>Недоверенный сервер</translation>
    </message>
    <message>
        <source>The certificate of %1 is not vouched for by any authority on this computer.</source>
        <translation>Ни один удостоверяющий центр на этом компьютере не ручается за сертификат %1.</translation>
    </message>
    <message>
        <source>The host key of %1 has not been seen before.</source>
        <translation>Ключ хоста %1 раньше не встречался.</translation>
    </message>
    <message>
        <source>Compare the fingerprint below with the one your hosting provider gives. If they match, trust it for this server and publish; it will not be asked again.</source>
        <translation>Сравните отпечаток ниже с тем, который сообщает ваш хостинг-провайдер. Если они совпадают, доверьтесь ему для этого сервера и опубликуйте; больше этот вопрос задан не будет.</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Субъект:</translation>
    </message>
    <message>
        <source>Issuer:</source>
        <translation>Издатель:</translation>
    </message>
    <message>
        <source>Valid:</source>
        <translation>Действителен:</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>с %1 по %2</translation>
    </message>
    <message>
        <source>Key type:</source>
        <translation>Тип ключа:</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>Отпечаток SHA-256:</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Доверять новой подлинности</translation>
    </message>
    <message>
        <source>Trust and publish</source>
        <translation>Доверять и опубликовать</translation>
    </message>
    <message>
        <source>The server&apos;s owner confirmed this new fingerprint</source>
        <translation>Владелец сервера подтвердил этот новый отпечаток</translation>
    </message>
</context>
</TS>
