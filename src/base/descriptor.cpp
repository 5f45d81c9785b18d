#include "base/descriptor.h"

#include "base/text.h"
#include "base/unicode.h"

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

namespace rediri {

void throwSystemError(int code, std::string_view subject)
{
    throw std::system_error{code, std::generic_category(), std::string{subject}};
}

std::string nativeName(std::string_view text)
{
    if (text.find('\0') != std::string_view::npos)
        throw std::invalid_argument{"NUL character in " + inQuotes(text)};
    return toBytes(text);
}

Descriptor::Descriptor(int number, std::string_view subject) : number_{number}
{
    if (!isOpen())
        throwSystemError(errno, subject);
    subject_ = subject;
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
    Descriptor{std::move(other)}.swap(*this);
    return *this;
}

Descriptor::~Descriptor()
{
    if (isOpen())
        ::close(number_);
}

std::size_t Descriptor::read(std::span<char> buffer)
{
    const ssize_t size = TEMP_FAILURE_RETRY(::read(number_, buffer.data(), buffer.size()));
    if (size < 0)
        throwSystemError(errno, subject_);
    return static_cast<std::size_t>(size);
}

std::string Descriptor::readToEnd()
{
    std::string bytes;
    std::array<char, 4096> buffer{};
    while (const std::size_t size = read(buffer))
        bytes.append(buffer.data(), size);
    return bytes;
}

void Descriptor::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t size = TEMP_FAILURE_RETRY(::write(number_, bytes.data(), bytes.size()));
        if (size < 0)
            throwSystemError(errno, subject_);
        bytes.remove_prefix(static_cast<std::size_t>(size));
    }
}

void Descriptor::close()
{
    if (::close(std::exchange(number_, -1)) != 0)
        throwSystemError(errno, subject_);
}

void Descriptor::swap(Descriptor& other) noexcept
{
    std::swap(number_, other.number_);
    subject_.swap(other.subject_);
}

} // namespace rediri
