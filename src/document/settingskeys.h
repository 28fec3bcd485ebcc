#pragma once

#include <QLatin1String>

// Every key the application keeps in the per-user settings store.
namespace SettingsKey {
inline constexpr QLatin1String Language("Language");
inline constexpr QLatin1String MainWindowWidth("MainWindow.Width");
inline constexpr QLatin1String MainWindowHeight("MainWindow.Height");
inline constexpr QLatin1String MainWindowMaximized("MainWindow.Maximized");
inline constexpr QLatin1String MainWindowSplitter("MainWindow.Splitter");
inline constexpr QLatin1String RecentFilesGroup("RecentFiles");
inline constexpr int RecentFilesMax = 5;
inline constexpr QLatin1String LastImagesPath("LastImagesPath");
inline constexpr QLatin1String LastProjectPath("LastProjectPath");
inline constexpr QLatin1String FtpList("FtpList");
// Off: FTP passwords stay in the settings and projects (enciphered) even where a keyring is available.
inline constexpr QLatin1String FtpPasswordsInKeyring("FtpPasswordsInKeyring");
inline constexpr QLatin1String TrustedPeersGroup("TrustedPeers");
inline constexpr QLatin1String RecentPublishGroup("RecentPublish");
inline constexpr QLatin1String Keyword("Keyword");
inline constexpr QLatin1String PruneRemovedPictures("Publish.PruneRemovedPictures");

inline constexpr QLatin1String DefaultLanguage("english.ts");
} // namespace SettingsKey
