#include "probes/formatters.h"

#include "base/text.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace rediri {
namespace {

constexpr double kilo = 1024;
constexpr double mega = kilo * kilo;
constexpr double giga = mega * kilo;

struct Unit {
    const char* name;
    double size;
};

constexpr auto byteUnits = std::to_array<Unit>({{" Gb", giga}, {" Mb", mega}, {" Kb", kilo}});
constexpr auto sizeLetters =
    std::to_array<Unit>({{"M", 1}, {"K", 1 / kilo}, {"G", kilo}, {"T", mega}});

constexpr Integer firstUhfChannel = 21;
constexpr Integer lastUhfChannel = 69;

constexpr double centreMegahertz(Integer channel)
{
    return static_cast<double>(306 + 8 * channel);
}

} // namespace

std::string Humanizer(const Number& size, bool mostrarbytes)
{
    std::string exact = numberText(size) + " bytes";
    for (const Unit& unit : byteUnits) {
        if (toReal(size) >= unit.size)
            return fixedText(toReal(size) / unit.size, 2) + unit.name +
                   (mostrarbytes ? " (" + exact + ")" : "");
    }
    return exact;
}

std::string ponPorcen(const Number& valor)
{
    std::string bar = "|";
    for (int cell = 0; cell < 10; ++cell)
        bar += cell < toReal(valor) / 10 ? "_" : "  ";
    return bar + "| " + numberText(valor) + "%";
}

std::string devStrTm(std::string_view cadena, std::string_view inicio, std::string_view fin)
{
    if (inicio.empty())
        return {};
    const std::string piece = secondPiece(cadena, inicio).value_or("");
    return fin.empty() ? piece : before(piece, fin);
}

Value devchfr(const Number& frecu)
{
    const double megahertz = std::nearbyint(toReal(frecu));
    if (!std::isfinite(megahertz))
        throw std::invalid_argument{"not a frequency"};

    for (Integer channel = firstUhfChannel; channel <= lastUhfChannel; ++channel) {
        if (megahertz == centreMegahertz(channel))
            return channel;
    }
    return "NA";
}

Number ajustafr(const Number& frecu)
{
    return scaled(frecu, 1000);
}

double normalizatam(std::string_view cualo)
{
    double value = 0;
    for (const Unit& letter : sizeLetters) {
        if (contains(cualo, letter.name))
            value = parseReal(without(cualo, letter.name)) * letter.size;
    }
    return value;
}

std::string withoutNameMarks(std::string_view name)
{
    return without(without(name, "\u00C2\u0086"), "\u00C2\u0087");
}

} // namespace rediri
