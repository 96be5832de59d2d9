#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/scene.h"

namespace Velmora::Patterns {

/// For a pooled component that wants to know when it is made and when it is given back.
class IManagedObject {
public:
    virtual void PreInit() = 0;
    virtual void Release() = 0;

protected:
    ~IManagedObject() = default;
};

/// Clones of one template, handed out and taken back. It grows by one when it is empty, and never destroys anything.
template <class T>
class ObjectPool {
public:
    ObjectPool(Ref<T> original, Ref<Transform> parent, int allocCount, int overAllocCount, bool setActive)
        : _oriObject(original), _parent(parent), _overAllocateCount(overAllocCount), _setActive(setActive) {
        _objectPool.reserve(allocCount);
        Allocate(allocCount);
    }

    void Allocate(int allocCount) {
        for (int i = 0; i < allocCount; ++i, ++_currAllocCount) Add();
    }

    void Add() {
        const Ref<T> clone = Instantiate(_oriObject, {.parent = _parent});
        clone->object()->name(_oriObject->name() + std::to_string(_currAllocCount));
        clone->object()->SetActive(_setActive);
        if (auto* managed = dynamic_cast<IManagedObject*>(clone.get())) managed->PreInit();
        _objectPool.push_back(clone);
    }

    Ref<T> Pop(bool setActive) {
        if (_objectPool.empty()) Add();
        const Ref<T> obj = _objectPool.back();
        _objectPool.pop_back();
        _popList.push_back(obj);
        obj->object()->SetActive(setActive);
        return obj;
    }

    void Push(Ref<T> obj, bool setActive, bool isRemoveInList) {
        obj->transform()->SetParent(_parent);
        obj->object()->SetActive(setActive);
        if (std::find(_objectPool.begin(), _objectPool.end(), obj) != _objectPool.end()) return;
        if (auto* managed = dynamic_cast<IManagedObject*>(obj.get())) managed->Release();
        _objectPool.push_back(obj);
        if (isRemoveInList) std::erase(_popList, obj);
    }

    void Push(std::span<const Ref<T>> objs, bool setActive) {
        for (const Ref<T>& obj : objs) Push(obj, setActive, true);
    }

    /// The instance handed out earliest ends on top, and is the next to be handed out.
    void PushAll(bool setActive) {
        const std::vector<Ref<T>> handedOut = std::exchange(_popList, {});
        for (auto obj = handedOut.rbegin(); obj != handedOut.rend(); ++obj) {
            if (*obj) Push(*obj, setActive, false);
        }
    }

private:
    std::vector<Ref<T>> _objectPool;  // a stack
    std::vector<Ref<T>> _popList;
    Ref<T> _oriObject;
    Ref<Transform> _parent;
    int _overAllocateCount;
    std::string _objName;
    bool _setActive;
    int _currAllocCount = 0;
};

}  // namespace Velmora::Patterns
