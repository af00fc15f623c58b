.pragma library

// Depth-first search through the visual tree; the first item for which `match` is true.
function find(item, match) {
    if (!item)
        return null
    if (match(item))
        return item
    const kids = Array.from(item.children || [])
    // A control's content item is not always among its children.
    if (item.contentItem && !kids.includes(item.contentItem))
        kids.push(item.contentItem)
    for (const kid of kids) {
        const found = find(kid, match)
        if (found)
            return found
    }
    return null
}

function byText(item, text) {
    return find(item, it => it.text === text)
}

function mascot(item) {
    return find(item, it => it.pose !== undefined && it.replayKey !== undefined)
}
