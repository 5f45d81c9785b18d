#include "host/record_timer.h"

#include "host/dynamic.h"

namespace rediri::host {
namespace {

Dynamic timerService()
{
    return global("NavigationInstance.instance.RecordTimer");
}

} // namespace

std::vector<RecordTimer> RecordTimer::all()
{
    return timerService().attr("timer_list").as<std::vector<RecordTimer>>();
}

bool RecordTimer::isActive() const
{
    return member(*this, "state").equals(member(*this, "StateRunning")) &&
           !member(*this, "disabled").truth();
}

bool RecordTimer::isRunning() const
{
    return member(*this, "isRunning")().truth();
}

bool RecordTimer::onlyZaps() const
{
    return member(*this, "justplay").truth();
}

bool RecordTimer::repeats() const
{
    return member(*this, "repeated").truth();
}

std::string RecordTimer::name() const
{
    return member(*this, "name").textForm();
}

std::string RecordTimer::channelName() const
{
    return member(*this, "service_ref.getServiceName")().textForm();
}

Value RecordTimer::fileName() const
{
    return member(*this, "Filename").value();
}

Integer RecordTimer::begin() const
{
    return wholeNumber(member(*this, "begin").value());
}

Integer RecordTimer::end() const
{
    return wholeNumber(member(*this, "end").value());
}

void RecordTimer::remove() const
{
    Dynamic{*this}.setAttr("afterEvent", global("AFTEREVENT.NONE"));
    timerService().attr("removeEntry")(*this);
}

std::string timeOfDay(Integer time)
{
    return global("FuzzyTime")(time)[1].textForm();
}

} // namespace rediri::host
