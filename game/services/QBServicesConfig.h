#pragma once
// The deployment's settings for the platform services: the game's web addresses and the
// accounts' keys. They come from an optional JSON file (services.json in the save directory,
// or the file given by --services); nothing of the kind is built into the game. With no file,
// or one that cannot be read, every setting is empty: the services run without an account,
// the buttons that need an address do nothing (and say so in the log), and the game plays.
//
// The keys are secrets of the deployment: they are handed to the platform side and never
// written to the log.
//
// {
//   "storePage": "https://...",             the game's page, linked from score posts
//   "iconPicture": "https://...",           the picture of those posts
//   "ratingPage": "https://...",            where the rate button leads
//   "moreGames": {"location": "...",        the more-games network's location identifier
//                 "page": "https://..."},   the page of more games on the desktop
//   "shareTwitter": "https://...",          web addresses of the two posts on the desktop:
//   "shareFacebook": "https://...",         {text}, {link}, {picture} are filled in escaped
//   "kit": {"customSecret", "gameTitle", "gameKey", "environmentKey", "consumerKey",
//           "consumerSecret"},              the service kit's accounts (strings)
//   "networks": {"AdMob": {"key": "value", ...}, ...}   each ad network's keys
// }
// Every entry is optional; one of the wrong type makes the whole file malformed.

#include <map>
#include <string>

class QBServicesConfig {
public:
    using Keys = std::map<std::string, std::string>;

    std::string storePage;
    std::string iconPicture;
    std::string ratingPage;
    std::string moreGamesLocation;
    std::string moreGamesPage;
    std::string shareTwitter;
    std::string shareFacebook;

    std::string customSecret;
    std::string gameTitle;
    std::string gameKey;
    std::string environmentKey;
    std::string consumerKey;
    std::string consumerSecret;
    // By network name (QBPlatformServices's table of networks).
    std::map<std::string, Keys> networks;

    struct Loaded;
    // The settings in `text`, or empty ones and why not.
    static Loaded parse(const std::string& text);
    // The settings of the file at `path`; a missing file is no error, just empty settings.
    static Loaded load(const std::string& path);
    // services.json in `saveDir`.
    static std::string defaultPath(const std::string& saveDir);
};

struct QBServicesConfig::Loaded {
    QBServicesConfig config;
    // Empty when the settings were read (or there was no file); else what was wrong.
    std::string problem;
    bool found = false;
};
