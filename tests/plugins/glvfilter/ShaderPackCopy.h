// A shader pack written by a test: the shipped pack's entries that the GL
// chain reads (the top level and text/), with entries replaced or left out,
// packed into a private pack file and read through a loader of its own. Tests
// bind a CVXGLVFShaderLib to Loader() to see how the chain meets a missing or
// broken source. Test thread only.
#pragma once

#include <gtest/gtest.h>

#include <lz4.h>

#include <cstdio>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "VXData.h"
#include "VXResData.h"
#include "VXResDataLoader.h"
#include "VXResToc.h"

namespace vxtest {

class ShaderPackCopy {
public:
    // The chain's entries of the shipped pack, read through the process loader.
    static std::map<std::string, std::string> ShippedChainEntries()
    {
        static const char* const kTop[] = {
            "alpha_division.frag", "alpha_multiplication.frag", "colorspace_convt.frag", "dither.frag",
            "flat_input.frag",     "footer.frag",               "gamma_comp.frag",       "gamma_exp.frag",
            "header.150.frag",     "header.comp",               "identity.frag",         "overlay.frag",
            "padding.frag",        "resample.frag",             "texture1d.150.frag",    "transform.frag",
            "vs.150.vert",         "ycbcr_input.frag",          "yuvpack_input.frag",
        };
        static const char* const kText[] = {"00", "01", "02_09", "10_17", "18", "19", "20",
                                            "21", "22", "23", "24", "25", "26", "27_30"};
        std::vector<std::string> names(std::begin(kTop), std::end(kTop));
        names.push_back("text/header.frag");
        names.push_back("text/footer.frag");
        for (const char* folder : {"text/enter/", "text/out/"})
            for (const char* name : kText)
                names.push_back(std::string(folder) + name + ".frag");
        std::map<std::string, std::string> entries;
        CVXResDataLoader* loader = VXI_CreateResLoader();
        for (const std::string& name : names) {
            CVXData data;
            if (loader && loader->LoadStream(EVX_RES_TYPE_SHADER, name.c_str(), &data))
                entries[name].assign(reinterpret_cast<const char*>(data.m_pData), static_cast<size_t>(data.m_nLength));
        }
        return entries;
    }

    // changes: a text replaces the entry, nullopt leaves it out.
    explicit ShaderPackCopy(const std::map<std::string, std::optional<std::string>>& changes = {})
    {
        std::map<std::string, std::string> entries = ShippedChainEntries();
        for (const auto& [name, text] : changes) {
            if (text)
                entries[name] = *text;
            else
                entries.erase(name);
        }
        m_file = m_dir.File("VXESCData.dat");
        std::FILE* out = std::fopen(m_file.c_str(), "wb");
        if (!out) {
            ADD_FAILURE() << "cannot write " << m_file;
            return;
        }
        Folder& root = m_folders.emplace_back();
        root.name = "VXESCData";
        uint32_t offset = 0;
        for (const auto& [path, text] : entries) {
            std::vector<char> packed(static_cast<size_t>(LZ4_compressBound(static_cast<int>(text.size()))));
            const int size = LZ4_compress_default(text.data(), packed.data(), static_cast<int>(text.size()),
                                                  static_cast<int>(packed.size()));
            std::fwrite(packed.data(), 1, static_cast<size_t>(size), out);
            Folder* folder = &m_folders.front();
            std::string rest = path;
            for (size_t slash; (slash = rest.find('/')) != std::string::npos; rest.erase(0, slash + 1))
                folder = &Child(*folder, rest.substr(0, slash));
            folder->names.push_back(rest);
            folder->entries.push_back({nullptr, offset, static_cast<uint32_t>(size),
                                       static_cast<uint32_t>(text.size()), EVX_RES_KIND_TEXT});
            offset += static_cast<uint32_t>(size);
        }
        std::fclose(out);
        Link(root);
        m_pLoader = std::make_unique<CVXResDataLoader>(new CVXResData(&root.record, m_file.c_str(), 1), nullptr);
    }

    CVXResDataLoader* Loader() const { return m_pLoader.get(); }

private:
    // Folders live in a list that never moves them, so records may point at
    // each other.
    struct Folder {
        std::string name;
        std::vector<std::string> names;
        std::vector<ST_RES_ENTRY> entries;
        std::vector<Folder*> children;
        std::vector<const ST_RES_FOLDER*> childRecords;
        ST_RES_FOLDER record{};
    };

    Folder& Child(Folder& parent, const std::string& name)
    {
        for (Folder* child : parent.children)
            if (child->name == name)
                return *child;
        Folder& child = m_folders.emplace_back();
        child.name = name;
        parent.children.push_back(&child);
        return child;
    }

    static void Link(Folder& folder)
    {
        for (size_t i = 0; i < folder.entries.size(); ++i)
            folder.entries[i].pName = folder.names[i].c_str();
        for (Folder* child : folder.children) {
            Link(*child);
            folder.childRecords.push_back(&child->record);
        }
        folder.record = {folder.name.c_str(), folder.childRecords.data(), static_cast<int32_t>(folder.childRecords.size()),
                         folder.entries.data(), static_cast<int32_t>(folder.entries.size())};
    }

    TempDir m_dir;
    std::string m_file;
    std::list<Folder> m_folders;
    std::unique_ptr<CVXResDataLoader> m_pLoader;
};

} // namespace vxtest
