<?xml version="1.0" encoding="UTF-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Headliner developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!--
  rsstoocs.xsl - turns Headliner's day file into an Open Content Syndication
  style RDF directory, the "Open Syndication" export.

  Reads: root rdf:RDF; under it one "channel" per feed in the RSS 0.90
  namespace, carrying rdf:about (the feed's location) and the children
  lastBuildDate, title, link, description, then its "item" elements (title,
  link, link, description).

  Writes, with the namespaces rdf, dc (Dublin Core 1.1) and ocs
  (http://InternetAlchemy.org/ocs/directory#):

    <rdf:RDF>
      <rdf:Description rdf:about="">          the directory itself
        <dc:title>Headliner news</dc:title>
        <dc:description>...</dc:description>
        <dc:creator>Headliner</dc:creator>

        <rdf:Description rdf:about="LOCATION">  one per channel, in order
          <dc:title>channel title</dc:title>
          <dc:description>channel description</dc:description>
          <dc:identifier>channel link</dc:identifier>
          <ocs:lastBuildDate>channel date, as the feed wrote it</ocs:lastBuildDate>

          <rdf:Description rdf:about="ITEM LINK">  one per item, in order
            <dc:title>item title</dc:title>
            <dc:description>item description</dc:description>
            <dc:identifier>item link</dc:identifier>
          </rdf:Description>
        </rdf:Description>
      </rdf:Description>
    </rdf:RDF>

  Descriptions nest the way OCS directories nest them (directory, then its
  channels, then what belongs to each channel). rdf:about is left out where
  the location or link is empty, because an empty reference would name the
  directory document itself. Empty fields still give their (empty)
  elements, so every channel and item has the same shape. Everything is
  copied as text: an item description holding escaped HTML stays escaped.
-->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"
    xmlns:dc="http://purl.org/dc/elements/1.1/"
    xmlns:ocs="http://InternetAlchemy.org/ocs/directory#">

  <xsl:output method="xml" encoding="UTF-8" indent="yes"/>

  <!-- The directory is written even for a day file without channels, so the
       export is always a well-formed document with one root. -->
  <xsl:template match="/">
    <rdf:RDF>
      <rdf:Description rdf:about="">
        <dc:title>Headliner news</dc:title>
        <dc:description>The channels and items Headliner read, with their locations.</dc:description>
        <dc:creator>Headliner</dc:creator>
        <xsl:apply-templates select="*[local-name() = 'RDF']/*[local-name() = 'channel']"/>
      </rdf:Description>
    </rdf:RDF>
  </xsl:template>

  <!-- Day files put channel and item fields in the channel's own namespace;
       fields are looked up by local name inside it. -->
  <xsl:template match="*[local-name() = 'channel']">
    <xsl:variable name="ns" select="namespace-uri()"/>
    <rdf:Description>
      <xsl:call-template name="about">
        <xsl:with-param name="reference" select="@rdf:about"/>
      </xsl:call-template>
      <dc:title><xsl:value-of select="*[local-name() = 'title' and namespace-uri() = $ns]"/></dc:title>
      <dc:description><xsl:value-of select="*[local-name() = 'description' and namespace-uri() = $ns]"/></dc:description>
      <dc:identifier><xsl:value-of select="*[local-name() = 'link' and namespace-uri() = $ns]"/></dc:identifier>
      <ocs:lastBuildDate><xsl:value-of select="*[local-name() = 'lastBuildDate' and namespace-uri() = $ns]"/></ocs:lastBuildDate>
      <xsl:apply-templates select="*[local-name() = 'item' and namespace-uri() = $ns]"/>
    </rdf:Description>
  </xsl:template>

  <!-- Items carry their link twice in a day file; the first one counts. -->
  <xsl:template match="*[local-name() = 'item']">
    <xsl:variable name="ns" select="namespace-uri()"/>
    <xsl:variable name="link" select="*[local-name() = 'link' and namespace-uri() = $ns]"/>
    <rdf:Description>
      <xsl:call-template name="about">
        <xsl:with-param name="reference" select="$link"/>
      </xsl:call-template>
      <dc:title><xsl:value-of select="*[local-name() = 'title' and namespace-uri() = $ns]"/></dc:title>
      <dc:description><xsl:value-of select="*[local-name() = 'description' and namespace-uri() = $ns]"/></dc:description>
      <dc:identifier><xsl:value-of select="$link"/></dc:identifier>
    </rdf:Description>
  </xsl:template>

  <!-- rdf:about only for a non-blank reference. -->
  <xsl:template name="about">
    <xsl:param name="reference"/>
    <xsl:if test="normalize-space($reference) != ''">
      <xsl:attribute name="rdf:about"><xsl:value-of select="normalize-space($reference)"/></xsl:attribute>
    </xsl:if>
  </xsl:template>

</xsl:stylesheet>
