#pragma once

// Registers the three photo-service importers with urlHandlerFactory, in the order in which they
// are asked: Flickr, Photobucket, Picasa. Safe to call more than once.
void registerUrlHandlers();

class QString;
class QUrl;

// The address typed by the user, as every import takes it: trimmed, through QUrl::fromUserInput,
// back to text and once more through it, so that input without a scheme gets http.
QUrl userInputUrl(const QString& text);
