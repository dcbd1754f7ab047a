#pragma once

#include <map>
#include <vector>

namespace pelmora
{

/// A table of authored settings, which is stored as a list of keys and a list of values.
template <class K, class V>
class SerializedDictionary : public std::map<K, V>
{
public:
    using std::map<K, V>::map;

    std::vector<K> keyData;
    std::vector<V> valueData;

    /// Copies the table into the two lists.
    void OnBeforeSerialize()
    {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this)
        {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    /// Rebuilds the table as far as both lists reach. A repeated key takes its last value.
    void OnAfterDeserialize()
    {
        this->clear();
        for (size_t i = 0; i < keyData.size() && i < valueData.size(); ++i)
            this->insert_or_assign(keyData[i], valueData[i]);
    }
};

} // namespace pelmora
