#pragma once

#include "host/object.h"
#include "host/screen.h"
#include "host/session.h"

#include <optional>
#include <string>
#include <string_view>

// The host screens and plug-ins that a receiver may or may not have. Each is imported when it is
// asked for, which fails if it is missing.
namespace rediri::host {

enum class Addon {
    Backups,
    CamManager,
    CCcamInfo,
    DeviceManager,
    Explorer,
    Guide,
    MovieCentre,
    NetworkSetup,
    OScamInfo,
    OtherCamManager,
    RecordingSettings,
    SignalInfo,
    SkinSelector,
    StreamingClients,
    SystemUtility,
    TimerList,
    Updater,
    VideoSetup,
    VideoTune,
};

/// Whether its module file is there. Only for the addons whose files we know.
bool isInstalled(Addon addon);

/// Opens its screen or calls its entry function.
void launch(Addon addon, const Session& session);

void launchExplorer(const Session& session, std::string_view path);

/// Does nothing without an info bar, whose channel list the guide needs.
void launchGuide(const Session& session);

/// The host's screen over the television picture.
class InfoBar : public Screen {
public:
    using Screen::Screen;

    static std::optional<InfoBar> running();

    void openEventView() const;
    void showMovies() const;
};

/// The update plug-in's news service.
class Updater {
public:
    struct News {
        std::string notes;
        /// What the plug-in wants handed back to `guardatxt`.
        std::optional<Object> toKeep;
    };

    Updater();

    /// One attempt to fetch the news.
    std::optional<News> devupdates() const;
    /// Has the plug-in store a text.
    void guardatxt(const Object& text) const;

private:
    Object devupdates_;
    Object guardatxt_;
};

} // namespace rediri::host
