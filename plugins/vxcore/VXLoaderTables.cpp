/*
 * Returns a table the host has set in MLT's global properties, or else one loaded from a file
 * under the MLT_DATA folder. The host's table is looked up on each call, so one set later takes
 * over from a loaded file. Callers borrow the result and must not close it.
 */
#include "VXLoaderTables.h"

#include <mutex>
#include <string>

namespace {

std::mutex g_loadLock;

mlt_properties Table(const char* globalName, const char* fallbackName, const char* file)
{
    mlt_properties global = mlt_global_properties();
    if (!global)
        return nullptr;
    if (auto table = static_cast<mlt_properties>(mlt_properties_get_data(global, globalName, nullptr)))
        return table;

    // Kept in the global properties, so it is freed (and forgotten) when the
    // factory closes.
    std::lock_guard<std::mutex> guard(g_loadLock);
    // Looked up under the lock, so a thread that waited while another loaded the file finds that
    // table instead of loading a second one.
    if (auto table = static_cast<mlt_properties>(mlt_properties_get_data(global, fallbackName, nullptr)))
        return table;
    const char* data = mlt_environment("MLT_DATA");
    if (!data)
        return nullptr;
    const std::string path = std::string(data) + "/core/" + file;
    mlt_properties table = mlt_properties_load(path.c_str());
    if (table)
        mlt_properties_set_data(global, fallbackName, table, 0,
                                reinterpret_cast<mlt_destructor>(mlt_properties_close), nullptr);
    return table;
}

} // namespace

namespace vxcore {

mlt_properties FormatTable()
{
    return Table("custom.format.loader", "_vxcore.loader.dict", "loader.dict");
}

mlt_properties FilterTable()
{
    return Table("custom.filter.loader", "_vxcore.loader.ini", "loader.ini");
}

} // namespace vxcore
