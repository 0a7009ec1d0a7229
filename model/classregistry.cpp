#include "model/classregistry.h"

CClassRegistry::CClassRegistry(std::initializer_list<const CClassRecord *> records)
    : Records(records)
{}

void CClassRegistry::Add(const CClassRecord &record)
{
    if (Find(record.Name) == nullptr) {
        Records.push_back(&record);
    }
}

const CClassRecord *CClassRegistry::Find(std::string_view name) const
{
    for (const CClassRecord *record : Records) {
        if (record->Name == name) {
            return record;
        }
    }
    return nullptr;
}
