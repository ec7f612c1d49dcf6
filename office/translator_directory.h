#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/ansi_string.h"
#include "office/mtapi_client.h"
#include "office/mtapi_transport.h"
#include "office/translator_record.h"

namespace platform {
class RegistryStore;
}

// The installed translators, as the translation server registers them, and
// a connection to one of them, without starting any server. The records
// are read from a snapshot of the registry store taken by Create, on the
// first question after Create, a setter or Reset: one record per ProgID
// with at least one pair that passes the language filters and an API level
// of at least the minimum, the records of one server (equal command lines)
// merged when their ProgID numbers are equal too. ProgIDs are read in the
// store's order (sorted by name), so the first of a merged group is the
// lowest name. Records are ordered by descending ProgID number, equal
// numbers in the store's order.
//
// A record index or pair index that is negative or not below the count
// answers as an empty record or entry: empty texts, numbers 0.
class TranslatorDirectory {
public:
    // A directory over the user's registry store as it is now, with the
    // interface language of the user's locale; null when memory runs out.
    static TranslatorDirectory* Create(const MTApiClientSettings& settings = {});
    // The same over `snapshot`.
    static TranslatorDirectory* Create(std::unique_ptr<platform::RegistryStore> snapshot,
                                       std::int32_t interfaceLanguage,
                                       const MTApiClientSettings& settings = {});

    TranslatorDirectory(const TranslatorDirectory&) = delete;
    TranslatorDirectory& operator=(const TranslatorDirectory&) = delete;

    // Destroys the directory, which Create made.
    virtual void Release();
    // Each setter clears the records and stores its value; the languages
    // masked with 0x3FF (0: any language), which they return.
    virtual std::int32_t SetInterfaceLanguage(std::int32_t language);
    virtual std::int32_t SetSourceLanguage(std::int32_t language);
    virtual std::int32_t SetTargetLanguage(std::int32_t language);
    virtual void SetMinimumAPILevel(std::int32_t level);
    // Clears the records; minimum API level 1, no language filters.
    virtual void Reset();
    virtual std::int32_t ServerCount();
    virtual CAnsiString ServerName(std::int32_t server);
    virtual CAnsiString ServerVersion(std::int32_t server);
    virtual CAnsiString ServerCopyright(std::int32_t server);
    virtual std::int32_t ServerAPILevel(std::int32_t server);
    virtual std::int32_t PairCount(std::int32_t server);
    // A client connected to the record's ProgID (MTApiClient::Connect);
    // null when it cannot connect or the index names no record.
    virtual std::unique_ptr<MTApiClient> ConnectServer(std::int32_t server);
    virtual std::int32_t PairSourceLang(std::int32_t server, std::int32_t pair);
    virtual std::int32_t PairTargetLang(std::int32_t server, std::int32_t pair);
    virtual CAnsiString PairName(std::int32_t server, std::int32_t pair);
    virtual ~TranslatorDirectory();

private:
    TranslatorDirectory(std::unique_ptr<platform::RegistryStore> snapshot,
                        std::int32_t interfaceLanguage, const MTApiClientSettings& settings);

    void Fill();
    // The record, or null for an index that names none.
    const ServerRecord* Record(std::int32_t server);
    const TranslatorEntry* Entry(std::int32_t server, std::int32_t pair);

    std::int32_t minimumApiLevel_ = 1;
    std::uint16_t sourceFilter_ = 0;
    std::uint16_t targetFilter_ = 0;
    std::uint16_t interfaceLanguage_ = 0;
    std::vector<ServerRecord> records_;
    std::unique_ptr<platform::RegistryStore> store_;
    MTApiClientSettings settings_;
};
