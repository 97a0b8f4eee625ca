/*
 * Builds service names and resource strings for opening media, with numbers written independently
 * of the process locale.
 */
#include "VXSourceText.h"

#include <charconv>
#include <cstring>

const char* CVXSourceText::Service(const char* service)
{
    if (!service || !std::strcmp(service, "avformat-novalidate") || !std::strcmp(service, "VXCORE.avformat"))
        return "avformat";
    return service;
}

std::string CVXSourceText::Fixed(double value)
{
    char buffer[64];
    // Unlike printf, to_chars ignores the locale: 1.5 gives "1.500000", with a point everywhere.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

std::string CVXSourceText::WarpResource(double speed, const char* resource)
{
    return Fixed(speed) + ":" + (resource ? resource : "");
}
