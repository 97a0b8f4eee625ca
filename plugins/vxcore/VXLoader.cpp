#include "VXLoader.h"

#include <fnmatch.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "VXLoaderTables.h"
#include "vxmlcore.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// MLT 7.12's "resample" filter is never freed once made (a plain C program
// that makes and closes one shows it), nor what it later holds. Its stacks
// end inside MLT, built without frame pointers, so no suppression can name
// it: the sanitizer build's leak check leaves out this one filter, and with
// it only what it holds.
mlt_filter MakeFilter(mlt_profile profile, const std::string& id, const char* argument)
{
#if defined(__SANITIZE_ADDRESS__)
    if (id == "resample") {
        __lsan::ScopedDisabler unfreedByMlt;
        return mlt_factory_filter(profile, id.c_str(), argument);
    }
#endif
    return mlt_factory_filter(profile, id.c_str(), argument);
}

std::vector<std::string> Split(const char* text, char separator)
{
    std::vector<std::string> fields;
    std::string field;
    for (const char* c = text; c && *c; ++c) {
        if (*c == separator) {
            fields.push_back(field);
            field.clear();
        } else {
            field += *c;
        }
    }
    fields.push_back(field);
    return fields;
}

// What the patterns are matched against: lower case, without a "\?" query
// and a "file://" prefix.
std::string LookupName(const char* resource)
{
    std::string name(resource);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const size_t query = name.rfind('?');
    if (query != std::string::npos && query > 0 && name[query - 1] == '\\')
        name.erase(query - 1);
    if (name.rfind("file://", 0) == 0)
        name.erase(0, 7);
    return name;
}

bool Normalised(mlt_properties properties)
{
    return mlt_properties_get(properties, "xml") || mlt_properties_get(properties, "_xml") ||
           mlt_properties_get(properties, "loader_normalized");
}

} // namespace

void* CVXLoader::Create(mlt_profile profile, mlt_service_type, const char*, const void* resource)
{
    auto text = static_cast<const char*>(resource);
    if (!text || !*text)
        return nullptr;
    mlt_producer producer = CreateProducer(profile, text);
    if (!producer)
        return nullptr;
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
    if (!Normalised(properties))
        AttachNormalisers(profile, producer);
    if (mlt_service_identify(MLT_PRODUCER_SERVICE(producer)) != mlt_service_chain_type)
        AttachConverters(profile, producer);
    // Keep the chosen service's name: the factory would write ours over it.
    mlt_properties_set_int(properties, "_mlt_service_hidden", 1);
    return producer;
}

mlt_producer CVXLoader::CreateProducer(mlt_profile profile, const char* resource)
{
    // "service:resource"; a colon at index 1 is a drive letter, not a service.
    const char* colon = strchr(resource, ':');
    if (colon && colon > resource + 1) {
        const std::string service(resource, colon);
        if (mlt_producer producer = mlt_factory_producer(profile, service.c_str(), colon + 1))
            return producer;
    }

    if (mlt_properties table = vxcore::FormatTable()) {
        const std::string name = LookupName(resource);
        const int count = mlt_properties_count(table);
        for (int i = 0; i < count; ++i) {
            const char* pattern = mlt_properties_get_name(table, i);
            if (!pattern || fnmatch(pattern, name.c_str(), 0) != 0)
                continue;
            if (mlt_producer producer =
                    CreateFromList(profile, resource, mlt_properties_get_value(table, i)))
                return producer;
        }
    }

    // Finally the resource may name a service itself ("colour", "noise").
    return mlt_factory_producer(profile, resource, nullptr);
}

mlt_producer CVXLoader::CreateFromList(mlt_profile profile, const char* resource,
                                       const char* services)
{
    for (const std::string& entry : Split(services, ',')) {
        // "service:prefix" puts prefix before the resource.
        const size_t colon = entry.find(':');
        const std::string service = entry.substr(0, colon);
        const std::string argument =
            colon == std::string::npos ? resource : entry.substr(colon + 1) + resource;
        if (service.empty())
            continue;
        if (mlt_producer producer = mlt_factory_producer(profile, service.c_str(), argument.c_str()))
            return producer;
    }
    return nullptr;
}

void CVXLoader::AttachNormalisers(mlt_profile profile, mlt_producer producer)
{
    mlt_properties table = vxcore::FilterTable();
    if (!table)
        return;
    const int count = mlt_properties_count(table);
    for (int i = 0; i < count; ++i) {
        int created = 0;
        for (const std::string& effect : Split(mlt_properties_get_value(table, i), ',')) {
            if (created)
                break;
            if (!effect.empty())
                AttachFilter(profile, producer, effect.c_str(), created);
        }
    }
}

void CVXLoader::AttachConverters(mlt_profile profile, mlt_producer producer)
{
    // As MLT's loader: "movit.convert" (served by our effects module) sets the
    // frame's converter when it can; the colour-space converters only set it
    // when none is set yet.
    int created = 0;
    AttachFilter(profile, producer, "movit.convert", created);
    AttachFilter(profile, producer, "avcolor_space", created);
    if (!created)
        AttachFilter(profile, producer, "imageconvert", created);
    AttachFilter(profile, producer, "audioconvert", created);
}

void CVXLoader::AttachFilter(mlt_profile profile, mlt_producer producer, const char* effect,
                             int& created)
{
    const char* colon = strchr(effect, ':');
    const std::string id = colon ? std::string(effect, colon) : std::string(effect);
    const char* argument = colon ? colon + 1 : nullptr;

    // Loader filters come first; a new one goes before the first other filter.
    mlt_service service = MLT_PRODUCER_SERVICE(producer);
    int place = 0;
    for (mlt_filter filter; (filter = mlt_service_filter(service, place)) != nullptr; ++place) {
        mlt_properties properties = MLT_FILTER_PROPERTIES(filter);
        const char* existing = mlt_properties_get(properties, "mlt_service");
        if (existing && id == existing) {
            created = 1;
            return;
        }
        if (mlt_properties_get_int(properties, "_loader") == 0)
            break;
    }

    mlt_filter filter = MakeFilter(profile, id, argument);
    if (!filter)
        return;
    mlt_properties_set_int(MLT_FILTER_PROPERTIES(filter), "_loader", 1);
    mlt_producer_attach(producer, filter);
    const int last = mlt_service_filter_count(service) - 1;
    if (place != last)
        mlt_service_move_filter(service, last, place);
    mlt_filter_close(filter);
    created = 1;
}
