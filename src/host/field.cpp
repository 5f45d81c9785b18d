#include "host/field.h"

#include "host/dynamic.h"

namespace rediri::host {

Object Slot::load() const
{
    const Dynamic owner{Object::borrow(owner_)};
    return kind_ == Kind::Attribute ? owner.attr(name_) : owner[name_];
}

void Slot::store(const Object& value)
{
    const Dynamic owner{Object::borrow(owner_)};
    if (kind_ == Kind::Attribute)
        owner.setAttr(name_, value);
    else
        owner.setItem(name_, value);
}

Dictionary Dictionary::create()
{
    return Dictionary{Object::dictionary()};
}

std::optional<std::string> Dictionary::find(std::string_view key) const
{
    return member(*this, "get")(key).as<std::optional<std::string>>();
}

void Dictionary::set(std::string_view key, std::string_view value) const
{
    Dynamic{*this}.setItem(key, value);
}

} // namespace rediri::host
