#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace rediri {

/// Throws the std::system_error of `code`, naming the file or program that it concerns.
[[noreturn]] void throwSystemError(int code, std::string_view subject);

/// A path or an argument as the kernel takes it. Throws std::invalid_argument on a NUL, at which
/// the kernel would cut it short.
std::string nativeName(std::string_view text);

/// Owns an open file descriptor. Failures are std::system_error.
class Descriptor {
public:
    Descriptor() = default;
    /// Takes the result of a call that opened `subject`, and throws if that call failed.
    Descriptor(int number, std::string_view subject);
    Descriptor(Descriptor&& other) noexcept { swap(other); }
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

    /// Reads what is there, up to the size of `buffer`; 0 is the end.
    std::size_t read(std::span<char> buffer);
    std::string readToEnd();
    void write(std::string_view bytes);
    /// Unlike the destructor, reports a write that fails only now.
    void close();

private:
    void swap(Descriptor& other) noexcept;

    int number_ = -1;
    std::string subject_;
};

} // namespace rediri
