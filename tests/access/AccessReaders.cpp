// What the accessibility tests read of the accessible objects.
#include "AccessReaders.h"

// Items asks TabList, which asks ClientObject, and Children steps from an object down to the next
// level. No result is cached, so a call reads the tree as it stands then. A failed read shows as a
// default field, an empty vector or a null pointer; only ClientObject also records a test failure.
VARIANT SelfId() {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = CHILDID_SELF;
    return v;
}

AccInfo Info(IAccessible* p, VARIANT vChild) {
    AccInfo info;
    VARIANT v;
    VariantInit(&v);
    // A role may also come as a string; lRole then stays -1.
    if (SUCCEEDED(p->get_accRole(vChild, &v)) && v.vt == VT_I4) info.lRole = v.lVal;
    VariantClear(&v);
    if (SUCCEEDED(p->get_accState(vChild, &v)) && v.vt == VT_I4) info.lState = v.lVal;
    VariantClear(&v);
    LONG x = 0, y = 0, w = 0, h = 0;
    // Right and bottom are exclusive: x 10 and w 14 give right 24, the last column being 23.
    if (SUCCEEDED(p->accLocation(&x, &y, &w, &h, vChild))) info.rc = RECT{x, y, x + w, y + h};
    BSTR b = nullptr;
    info.hrName = p->get_accName(vChild, &b);
    // A null b leaves sName empty; hrName keeps the call's own result.
    if (b) info.sName.assign(b, SysStringLen(b));
    SysFreeString(b);
    return info;
}

std::vector<ComPtr<IAccessible>> Children(IAccessible* p) {
    std::vector<ComPtr<IAccessible>> out;
    LONG n = 0;
    if (FAILED(p->get_accChildCount(&n)) || n <= 0) return out;
    std::vector<VARIANT> v(static_cast<size_t>(n));
    LONG got = 0;
    if (FAILED(AccessibleChildren(p, 0, n, v.data(), &got))) return out;
    // Fewer children than n may arrive, so got bounds the loop.
    for (LONG i = 0; i < got; ++i) {
        VARIANT& c = v[static_cast<size_t>(i)];
        ComPtr<IAccessible> pChild;
        if (c.vt == VT_DISPATCH && c.pdispVal)
            c.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(pChild.GetAddressOf()));
        // Null entries are kept so that an index stays the child's position.
        out.push_back(pChild);
        VariantClear(&c);
    }
    return out;
}

ComPtr<IAccessible> ClientObject(HWND hClient) {
    ComPtr<IAccessible> p;
    // EXPECT, since a fatal ASSERT cannot return from a non-void function.
    EXPECT_EQ(AccessibleObjectFromWindow(hClient, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                         reinterpret_cast<void**>(p.GetAddressOf())),
              S_OK);
    return p;
}

ComPtr<IAccessible> TabList(HWND hClient) {
    ComPtr<IAccessible> pClient = ClientObject(hClient);
    if (!pClient) return nullptr;
    std::vector<ComPtr<IAccessible>> kids = Children(pClient.Get());
    // Goes by position, not role: without the band's list, the first page's object would come
    // back.
    return kids.empty() ? nullptr : kids[0];
}

std::vector<ComPtr<IAccessible>> Items(HWND hClient) {
    ComPtr<IAccessible> pList = TabList(hClient);
    if (!pList) return {};
    return Children(pList.Get());
}
