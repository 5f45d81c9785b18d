#include "base/command_line.h"

#include "base/text.h"

#include <stdexcept>

namespace rediri {
namespace {

class StageReader {
public:
    StageReader(std::string_view stage, std::string_view commandLine)
        : rest_{stage}, commandLine_{commandLine}
    {}

    Command readCommand()
    {
        Command command;
        while (!rest_.empty()) {
            if (atSeparator())
                take();
            else
                command.push_back(readWord());
        }
        if (command.empty())
            fail("empty stage");
        return command;
    }

private:
    std::string readWord()
    {
        std::string word;
        while (!rest_.empty() && !atSeparator()) {
            const char next = take();
            if (next == '\'' || next == '"')
                word += readQuoted(next);
            else
                word += next == '\\' ? take() : next;
        }
        return word;
    }

    std::string readQuoted(char quote)
    {
        std::string piece;
        for (char next = take(); next != quote; next = take()) {
            const bool escapes =
                quote == '"' && next == '\\' && (rest_.starts_with('"') || rest_.starts_with('\\'));
            piece += escapes ? take() : next;
        }
        return piece;
    }

    bool atSeparator() const { return !rest_.empty() && contains(" \t\r\n", rest_.substr(0, 1)); }

    char take()
    {
        if (rest_.empty())
            fail("unbalanced quoting");
        const char next = rest_.front();
        if (next == '\0')
            fail("NUL character");
        rest_.remove_prefix(1);
        return next;
    }

    [[noreturn]] void fail(const std::string& fault) const
    {
        throw std::invalid_argument{fault + " in " + inQuotes(commandLine_)};
    }

    std::string_view rest_;
    std::string_view commandLine_;
};

} // namespace

std::vector<Command> parsePipeline(std::string_view commandLine)
{
    std::vector<Command> stages;
    for (const std::string& piece : split(trimmed(commandLine), "| ")) {
        const std::string stage = trimmed(piece);
        stages.push_back(StageReader{stage, commandLine}.readCommand());
    }
    return stages;
}

} // namespace rediri
