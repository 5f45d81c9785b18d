#include "lists/satellites.h"

#include "base/file.h"
#include "base/forgive.h"
#include "base/table.h"
#include "base/unicode.h"
#include "host/runtime.h"

#include <expat.h>

#include <algorithm>
#include <memory>
#include <new>
#include <stdexcept>

namespace rediri {
namespace {

struct Satellite {
    /// In tenths of a degree, negative for west.
    std::string position;
    std::string name;
};

/// Streams through a satellite list, half a megabyte or more, and keeps only names and positions.
/// No exception may pass through expat, so the handlers turn theirs into a parse error.
class SatelliteReader {
public:
    SatelliteReader() : parser_{XML_ParserCreate(nullptr), XML_ParserFree}
    {
        if (!parser_)
            throw std::bad_alloc{};
    }

    std::vector<Satellite> read(const std::string& path)
    {
        XML_SetUserData(parser_.get(), this);
        XML_SetElementHandler(parser_.get(), onStart, onEnd);
        XML_SetUnknownEncodingHandler(parser_.get(), onUnknownEncoding, nullptr);

        Descriptor file = openForReading(path);
        for (bool ended = false; !ended;) {
            auto* const buffer = static_cast<char*>(XML_GetBuffer(parser_.get(), chunkSize));
            if (!buffer)
                throw std::bad_alloc{};
            const auto size = static_cast<int>(file.read({buffer, chunkSize}));
            ended = size == 0;
            if (XML_ParseBuffer(parser_.get(), size, ended ? 1 : 0) != XML_STATUS_OK)
                throw std::invalid_argument{path + ": " +
                                            XML_ErrorString(XML_GetErrorCode(parser_.get()))};
        }
        return std::move(satellites_);
    }

private:
    static constexpr int chunkSize = 32 * 1024;

    static void onStart(void* data, const char* element, const char** attributes)
    {
        auto& reader = *static_cast<SatelliteReader*>(data);
        if (reader.depth_++ != 1 || std::string_view{element} != "sat")
            return;
        if (!forgive([&] { reader.addSatellite(attributes); }))
            XML_StopParser(reader.parser_.get(), XML_FALSE);
    }

    static void onEnd(void* data, const char* /*element*/)
    {
        --static_cast<SatelliteReader*>(data)->depth_;
    }

    /// Expat itself knows only Unicode, ASCII and Latin-1.
    static int onUnknownEncoding(void* /*data*/, const char* name, XML_Encoding* encoding)
    {
        const bool known = forgive([=] { std::ranges::copy(host::byteMap(name), encoding->map); });
        return known ? XML_STATUS_OK : XML_STATUS_ERROR;
    }

    /// The attributes are names and values in turn, up to a null.
    void addSatellite(const char** attributes)
    {
        Satellite satellite;
        for (; *attributes; attributes += 2) {
            const std::string_view name{attributes[0]};
            if (name == "position")
                satellite.position = attributes[1];
            else if (name == "name")
                satellite.name = attributes[1];
        }
        if (!satellite.position.empty() && !satellite.name.empty())
            satellites_.push_back(std::move(satellite));
    }

    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser_;
    int depth_ = 0;
    std::vector<Satellite> satellites_;
};

std::string positionKey(const std::string& tenths)
{
    std::string degrees = withoutLastCharacters(tenths, 1);
    const std::string tenth = tenths.substr(degrees.size());
    const bool west = degrees.starts_with('-');
    if (west)
        degrees.erase(0, 1);
    return (degrees.empty() ? "0" : degrees) + "." + tenth + (west ? "W" : "E");
}

} // namespace

void readSatXml(Panel& panel)
{
    const host::Dictionary names = panel.satNames.get();
    for (const auto& [position, name] : SatelliteReader{}.read("/etc/tuxbox/satellites.xml"))
        names.set(positionKey(position), name);
}

std::string getOrbitalPosition(const host::ServiceInformation& info)
{
    const auto data = info.transponder();
    const host::Transponder transponder = data ? data->coded() : host::Transponder{};
    const Value* type = findIn(transponder, host::Tuning::TunerType);
    if (!type || !(isText(*type, "DVB-S") || isText(*type, "DVB-S2")))
        return {};

    // The host counts tenths of a degree eastwards, all the way round.
    const double tenths = toReal(wholeNumber(lookUp(transponder, host::Tuning::OrbitalPosition)));
    return tenths > 1800 ? fixedText((3600 - tenths) / 10, 1) + "W"
                         : fixedText(tenths / 10, 1) + "E";
}

} // namespace rediri
