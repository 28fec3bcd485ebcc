// $Greeting$ from $GalleryName$; config at $rel#config$, style at $rel#style.css$
var thumb = $ThumbWidth$;
