.pragma library

// The ScrollRegion that holds `item`, or null outside one (a component on its own in a test,
// the small windows).
function regionOf(item) {
    for (let it = item ? item.parent : null; it; it = it.parent) {
        if (it.keepsFocusInView === true)
            return it
    }
    return null
}

// Brings `item` into view: to the top of the region with `atTop`, else with as little
// scrolling as will do.
function reveal(item, atTop) {
    const region = regionOf(item)
    if (region)
        region.reveal(item, !!atTop)
}

// A screen that changes its whole face (another step, another view) starts at its top.
function toTop(item) {
    const region = regionOf(item)
    if (region)
        region.toTop()
}
