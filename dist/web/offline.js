// Lets the page be added to a home screen and play offline: the service worker keeps this version's files.
// Browsers allow one only on https or on this machine's own address.
if ("serviceWorker" in navigator && window.isSecureContext) {
  addEventListener("load", () => {
    navigator.serviceWorker.register("service-worker.js").catch(error => {
      console.warn(`The game cannot be kept for offline play: ${error}`);
    });
  });
}
