#pragma once

namespace rediri {

/// The page numbers, as the host and other plug-ins know them. A panel can be given any other.
enum class Page {
    Record = 1,
    Tuning = 2,
    Hardware = 3,
    OperatingSystem = 4,
    Net = 5,
    Storage = 6,
    Memory = 7,
    Processes = 8,
    Display = 9,
    About = 10,
    Emulation = 11,
    /// In no category and without content: it has only a yellow key.
    CamControl = 1111,
};

} // namespace rediri
