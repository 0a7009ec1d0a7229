#pragma once

#include "collection/kelroinfo.h"
#include "model/kelromap.h"
#include "model/serialobject.h"

#include <memory>

class CKelroArc;

// One entry of a collection: it owns one board and its record. The links and the position
// belong to the collection that holds the entry and are kept by its list operations.
class CKelro : public CSerialObject
{
public:
    static const CClassRecord ClassRecord;

    // No record and no board yet; whoever creates an entry attaches both before adding it.
    CKelro();
    CKelro(std::unique_ptr<CKelroInfo> info, std::unique_ptr<CKelroMap> map);
    ~CKelro() override;
    CKelro(const CKelro &) = delete;
    CKelro &operator=(const CKelro &) = delete;

    // An entry with a fresh record and the given board (an empty board when none is given).
    static std::unique_ptr<CKelro> Create(std::unique_ptr<CKelroMap> map = nullptr);

    CKelroInfo *GetInfo() const { return Info.get(); }
    CKelroMap *GetMap() const { return Map.get(); }
    void SetInfo(std::unique_ptr<CKelroInfo> info) { Info = std::move(info); }
    void SetMap(std::unique_ptr<CKelroMap> map) { Map = std::move(map); }

    CKelro *GetPrev() const { return Prev; }
    CKelro *GetNext() const { return Next.get(); }
    CKelroArc *GetOwner() const { return Owner; }
    int GetPosition() const { return Position; }

    const CClassRecord &GetRuntimeClass() const override;
    void Store(CArchive &ar) const override;
    void Load(CArchive &ar) override;

private:
    friend class CKelroArc;

    std::unique_ptr<CKelroInfo> Info;
    std::unique_ptr<CKelroMap> Map;
    CKelro *Prev = nullptr;
    // The collection owns its entries through this chain, starting at its First.
    std::unique_ptr<CKelro> Next;
    CKelroArc *Owner = nullptr;
    int Position = 0;
};
